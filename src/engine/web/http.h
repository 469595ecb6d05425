#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "base/strings.h"

// The plain values of an HTTP exchange.
namespace fenmo {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// As application/x-www-form-urlencoded.
std::string EncodeForm(const FormFields& fields);

// A response's status and headers, after any redirects.
struct ResponseHead {
  int status = 0;                  // 0 until a response has come.
  StringMap<std::string> headers;  // By lower-case name.

  std::optional<std::string> Header(std::string_view name) const;
  std::optional<int64_t> ContentLength() const;
};

// What to ask for, and how.
struct RequestOptions {
  // HTTP or HTTPS, whose certificate is always verified; or a file, as "file://..." or an absolute path.
  std::string url;
  StringMap<std::string> headers;
  // Makes the request a form POST.
  std::optional<FormFields> form;

  // In seconds of the wall clock, whatever the game's clocks do. 0 sets no limit.
  double connectTimeout = 20;
  double timeout = 0;
  double stallTimeout = 60;  // Without a byte from the server.

  // Takes the body as it arrives, on the transfer thread, so that nothing waits for a frame. It shares
  // ownership of what it writes to. An error that it raises fails the request with that text. It never
  // runs once the request has been aborted or dropped.
  std::function<void(const ResponseHead&, ByteView)> sink;

  // Both ends are included.
  void SetRange(int64_t first, int64_t last);
  void BypassCaches();
};

enum class WebError {
  None,
  Status,      // A whole response, with a status of 400 or above.
  Connection,  // No whole response: unreachable, untrusted, cut short, or a file that cannot be read.
  ConnectTimeout,
  Timeout,   // The total or the stall time-out.
  Receiver,  // The sink or onData raised an error.
  Aborted,
};
FENMO_ENUM_NAMES(WebError, None, Status, Connection, ConnectTimeout, Timeout, Receiver, Aborted)

}  // namespace fenmo
