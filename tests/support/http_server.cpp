/*
 * Answers HTTP requests from handlers that a test can replace at any time, and can cut, stall or
 * chunk the replies. Respond runs on the server's threads: it has Answer record the request and
 * call the handler, applies a range, and leaves the body to Write. The test's thread shares the
 * handlers, the record and the release flag with them, under one lock.
 */
#include "support/http_server.h"

#include <utility>

#include "base/error.h"
#include "devserver/web_server.h"
#include "support/temp_folder.h"

namespace fenmo {

struct HttpServer::State {
  Scheme scheme;
  TempFolder folder;
  std::optional<WebServer> server;

  std::mutex lock;
  std::condition_variable releasedChanged;
  bool released = false;
  StringMap<Handler> handlers;
  Handler others = [](const ServedRequest&) { return HttpReply{"not found", 404}; };
  std::vector<ServedRequest> requests;

  HttpReply Answer(const httplib::Request& request) {
    ServedRequest seen{request.method, request.path, {}, {request.params.begin(), request.params.end()}};
    for (const auto& [name, value] : request.headers) seen.headers[ToLower(name)] = value;
    std::unique_lock guard(lock);
    requests.push_back(seen);
    // The handler is copied and runs without the lock, so it may take its time or call Handle
    // itself.
    Handler handler = handlers.contains(seen.path) ? handlers[seen.path] : others;
    guard.unlock();
    return handler(seen);
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    // Shared, because the library calls the content provider after this function has returned.
    auto reply = std::make_shared<HttpReply>(Answer(request));
    // The library would apply the ranges to any reply.
    httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
    if (!ranges.empty() && reply->status == 200 && !reply->ignoreRange) CutToRange(*reply, ranges.front());

    response.status = reply->status;
    response.headers.insert(reply->headers.begin(), reply->headers.end());
    if (reply->body.empty()) return;
    auto write = [this, reply](size_t offset, httplib::DataSink& sink) {
      return Write(*reply, offset, sink);
    };
    constexpr const char* type = "application/octet-stream";
    if (reply->chunked) return response.set_chunked_content_provider(type, write);
    response.set_content_provider(reply->body.size(), type,
                                  [write](size_t offset, size_t, auto& sink) { return write(offset, sink); });
  }

  // An open end arrives as -1: for a body of 10 bytes, a range from 4 on becomes "bytes 4-9/10"
  // with 6 bytes. A negative start, or one past the end, gets a 416.
  static void CutToRange(HttpReply& reply, httplib::Range range) {
    auto [first, last] = range;
    ssize_t size = std::ssize(reply.body);
    if (last < 0 || last >= size) last = size - 1;
    if (first < 0 || first > last) {
      reply = {"", 416};
      return;
    }
    reply.status = 206;
    reply.headers["Content-Range"] = fmt::format("bytes {}-{}/{}", first, last, size);
    reply.body = reply.body.substr(first, last - first + 1);
  }

  // The library calls this again with a larger offset until the body is out. Each call stops at
  // the next mark: with cutAfter 4 in 10 bytes, the first sends 4 and the second returns false,
  // which ends the connection. An unset mark equals no offset and is greater than none, so it has
  // no effect.
  bool Write(const HttpReply& reply, size_t offset, httplib::DataSink& sink) {
    if (offset == reply.cutAfter) return false;
    if (offset == reply.stallAfter) {
      std::unique_lock guard(lock);
      releasedChanged.wait(guard, [this] { return released; });
    }
    size_t end = reply.body.size();
    for (std::optional<size_t> stop : {reply.cutAfter, reply.stallAfter}) {
      if (stop > offset) end = std::min(end, *stop);
    }
    if (!sink.write(reply.body.data() + offset, end - offset)) return false;
    if (reply.chunked && end == reply.body.size()) sink.done();
    return true;
  }
};

HttpServer::HttpServer(Scheme scheme) : state_(new State{scheme}) {
  Certificate certificate;
  if (scheme == Scheme::Https) {
    certificate = MakeLoopbackCertificate();
    WriteFile(state_->folder / "certificate.pem", certificate.Pem());
  }
  WebServer& server = state_->server.emplace(0, certificate.x509 ? &certificate : nullptr);
  auto respond = std::bind_front(&State::Respond, state_.get());
  server.Routes().Get(".*", respond).Post(".*", respond);
  server.Start();
}

HttpServer::~HttpServer() {
  // A thread that is stalled in Write would keep the server from stopping.
  Release();
  // The server goes before the rest of the state, because its threads use the lock and the
  // handlers, which would otherwise be destroyed first.
  state_->server.reset();
}

std::string HttpServer::Host() const { return fmt::format("127.0.0.1:{}", state_->server->Port()); }

std::string HttpServer::Url(std::string_view path) const {
  return fmt::format("{}://{}{}", state_->scheme == Scheme::Https ? "https" : "http", Host(), path);
}

void HttpServer::Trust() const { setenv("SSL_CERT_FILE", (state_->folder / "certificate.pem").c_str(), 1); }

void HttpServer::Handle(const std::string& path, Handler handler) {
  std::lock_guard lock(state_->lock);
  state_->handlers[path] = std::move(handler);
}

void HttpServer::Serve(const std::string& path, HttpReply reply) {
  // Each request gets its own copy, so cutting it to a range leaves the original whole.
  Handle(path, [shared = std::make_shared<HttpReply>(std::move(reply))](const auto&) { return *shared; });
}

void HttpServer::HandleOthers(Handler handler) {
  std::lock_guard lock(state_->lock);
  state_->others = std::move(handler);
}

void HttpServer::ServeFolder(const fs::path& folder) {
  HandleOthers([folder](const ServedRequest& request) {
    // Without its leading slash the path is relative to the folder. The file is read anew for each
    // request.
    auto path = ResolveUnder(folder, request.path.substr(1));
    return path && FileExists(*path) ? HttpReply{ReadFile(*path)} : HttpReply{"not found", 404};
  });
}

void HttpServer::Release() {
  std::lock_guard lock(state_->lock);
  state_->released = true;
  state_->releasedChanged.notify_all();
}

std::vector<ServedRequest> HttpServer::Requests() const {
  std::lock_guard lock(state_->lock);
  return state_->requests;
}

}  // namespace fenmo
