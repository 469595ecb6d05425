#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/web/http.h"

namespace fenmo {

struct Transfer;

// One GET, form POST or file read. Set the options and callbacks, then send it or await it:
//
//   WebRequest request(url);
//   request.timeout = 20;
//   co_await request;
//   if (request.Failed()) LogError(request.ErrorText());
//
// Main thread only. The bytes move on the transfer thread; what a request reports changes, and its
// callbacks run, only at the beginning of a frame. A file read ends in the very next frame. Dropping a
// request cancels it, and a callback may abort or drop its own. Make one that scripts see with make_shared.
class WebRequest : public Object, public RequestOptions {
 public:
  explicit WebRequest(std::string address = {}) { url = std::move(address); }
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest() override;

  // The status and headers have come. Runs before any onData.
  std::function<void()> onHead;
  // Takes the body piece by piece, in place of Body(). What waits for the next frame is bounded: see
  // Transfer::backlogLimit. For a flow that no frame rate can slow, use a sink.
  std::function<void(Bytes)> onData;
  // After every end but Abort.
  std::function<void()> onDone;

  // Only the first call does anything.
  void Send();
  // Sends the request if that is still to do.
  Wait Completion();
  // Ends it at once, with WebError::Aborted unless it has ended already. No callback runs afterwards.
  void Abort();
  // While held, onData is not called and the server is made to wait: for a receiver that has fallen behind.
  void Hold(bool held) { held_ = held; }

  bool IsSent() const { return transfer_ || done_; }
  bool IsDone() const { return done_; }

  const ResponseHead& Head() const { return head_; }
  int Status() const { return head_.status; }

  int64_t ReceivedBytes() const { return received_; }
  // From 0 to 1; 0 until the end when the length is not announced.
  float Progress() const;

  // Once done, and without a sink or onData.
  const Bytes& Body() const { return body_; }
  Bytes TakeBody() { return std::exchange(body_, {}); }
  std::string Text() const;

  WebError ErrorKind() const { return error_; }
  // Empty unless it failed.
  const std::string& ErrorText() const { return errorText_; }
  bool Failed() const { return error_ != WebError::None; }
  bool IsHttpError() const { return error_ == WebError::Status; }
  // Failed without a whole response.
  bool IsNetworkError() const { return Failed() && !IsHttpError(); }

  // Tells every request what has happened since the last frame.
  static void DeliverAll();
  static void AbortAll();

 private:
  static void Deliver(Transfer& transfer);
  void Finish(WebError error, std::string text);
  void End(WebError error, std::string text);

  std::shared_ptr<Transfer> transfer_;
  ResponseHead head_;
  Bytes body_;
  int64_t received_ = 0;
  WebError error_ = WebError::None;
  std::string errorText_;
  bool done_ = false;
  bool held_ = false;
};

}  // namespace fenmo
