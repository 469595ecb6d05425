#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/files.h"
#include "base/strings.h"
#include "support/tcp_peer.h"

namespace fenmo {

// A request as the server saw it.
struct ServedRequest {
  std::string method;
  std::string path;                // Decoded, without the query.
  StringMap<std::string> headers;  // By lower-case name.
  StringMap<std::string> fields;   // Of the query and the form.
};

struct HttpReply {
  Bytes body;
  // A 200 to a request with a range becomes a 206 with that range, unless ranges are ignored.
  int status = 200;
  StringMap<std::string> headers;
  bool ignoreRange = false;
  // Sends the body in chunks, without a length.
  bool chunked = false;
  // After this many bytes of the body: closes the connection, or goes silent until Release.
  std::optional<size_t> cutAfter;
  std::optional<size_t> stallAfter;
};

// A scripted server on a free loopback port. A path without an answer gets a 404.
class HttpServer {
 public:
  // With HTTPS the certificate is new and nobody trusts it: see Trust.
  enum class Scheme { Http, Https };
  // Runs on a thread of the server.
  using Handler = std::function<HttpReply(const ServedRequest&)>;

  explicit HttpServer(Scheme scheme = Scheme::Http);
  ~HttpServer();

  // "127.0.0.1:port"
  std::string Host() const;
  std::string Url(std::string_view path = {}) const;
  // Points this process's SSL_CERT_FILE at the certificate. Call it before the first request.
  void Trust() const;

  // For GET and POST alike. A later answer for a path replaces the earlier, at any time.
  void Handle(const std::string& path, Handler handler);
  void Serve(const std::string& path, HttpReply reply);
  // For the paths that have no answer of their own.
  void HandleOthers(Handler handler);
  void ServeFolder(const fs::path& folder);

  // Lets stalled replies go on, now and from now on.
  void Release();

  // In the order of their coming.
  std::vector<ServedRequest> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace fenmo
