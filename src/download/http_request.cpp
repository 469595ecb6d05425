#include "download/http_request.h"

#include "download/file_writer_buffer.h"
#include "download/package_request.h"
#include "engine/web/web_request.h"
#include "host/log.h"

namespace fenmo {

// The transfer thread's until the web request is done, and then the main thread's.
class HttpDownloadHandler {
 public:
  // What comes beyond `room` bytes is not kept.
  explicit HttpDownloadHandler(size_t room) : room_(room) {}

  void ReceiveData(ByteView buff) {
    buff = buff.substr(0, room_);
    room_ -= buff.size();
    if (!buff.empty()) m_buffer.Write(buff);
  }

  void CompleteContent() { m_buffer.WriteEnd(); }
  std::optional<Bytes> GetData() { return m_buffer.Data(); }

 private:
  FileWriterBuffer m_buffer;
  size_t room_;
};

double HttpRequest::Timeout() const {
  return HasRange() ? TimeoutFor(EndPos() - StartPos(), TIMEOUT) : TIMEOUT;
}

void HttpRequest::Start(bool isRetry) {
  LOG::Log("start http request {0}, {1}, {2}, {3}, savePath = {4}", Url(), StartPos(), EndPos(),
           isRetry ? "True" : "False", SavePath());
  try {
    Send(isRetry);
  } catch (const std::exception& error) {
    OnFailedProc(fmt::format("create web request failed. {}", error.what()));
    Dispose();
  }
}

void HttpRequest::Send(bool isRetry) {
  // A retry must not be answered by the cache that spoiled the first attempt.
  m_webRequest = std::make_shared<WebRequest>(isRetry ? TimestampedUrl(Url()) : Url());
  if (HasRange()) m_webRequest->SetRange(StartPos(), EndPos());
  m_webRequest->timeout = Timeout();

  // A server that ignores ranges sends the whole combined file to every request. One byte too many is
  // enough to fail the MD5 check.
  size_t room = HasRange() && IsChecked() ? size_t{EndPos() - StartPos()} + 2 : SIZE_MAX;
  handler_ = std::make_shared<HttpDownloadHandler>(room);
  m_webRequest->sink = [handler = handler_](const ResponseHead&, ByteView buff) {
    handler->ReceiveData(buff);
  };
  m_webRequest->Send();
}

void HttpRequest::Update() {
  if (!m_webRequest) return;
  int64_t received = m_webRequest->ReceivedBytes();
  if (received > reportedBytes_) OnReceiveDataProc(received - std::exchange(reportedBytes_, received));
  if (!m_webRequest->IsDone()) return;

  handler_->CompleteContent();
  if (std::optional<std::string> fault = Fault()) {
    OnFailedProc(*fault);
  } else if (std::optional<Bytes> body = handler_->GetData()) {
    OnSuccessProc(std::move(*body));
  } else {
    OnFailedProc("buff is null");
  }
  Dispose();
}

namespace {

// What went wrong with a transfer that has no whole response, for the operator.
std::string NetworkCause(const WebRequest& request) {
  std::optional<int64_t> length = request.Head().ContentLength();
  bool cutShort = request.ErrorKind() == WebError::Connection && length && request.ReceivedBytes() < *length;
  if (!cutShort) return request.ErrorText();
  return fmt::format("the body was cut short after {} of {} bytes ({})", request.ReceivedBytes(), *length,
                     request.ErrorText());
}

}  // namespace

std::optional<std::string> HttpRequest::Fault() const {
  int code = m_webRequest->Status();
  if (m_webRequest->IsNetworkError())
    return fmt::format("web request error: {}; {}", code, NetworkCause(*m_webRequest));
  if (m_webRequest->IsHttpError()) {
    return fmt::format("web request httperror error: {}{}", code, m_webRequest->ErrorText());
  }
  if (code == 200 || (code == 206 && HasRange())) return std::nullopt;
  return fmt::format("response code {}", code);
}

void HttpRequest::Dispose() {
  m_webRequest = nullptr;
  handler_ = nullptr;
}

}  // namespace fenmo
