#include "engine/web/web_request.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "base/utf8.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/web/transfer_thread.h"

namespace fenmo {
namespace {

// With a forced step frames take no time, and any number of them could pass before a connection is so
// much as refused. A new request gets this long, so that such a run goes the same way each time.
constexpr std::chrono::milliseconds firstContactLimit{250};

std::vector<std::shared_ptr<Transfer>> inFlight;

std::optional<std::string_view> LocalPath(std::string_view url) {
  constexpr std::string_view scheme = "file://";
  if (url.starts_with(scheme)) return url.substr(scheme.size());
  if (url.starts_with('/')) return url;
  return std::nullopt;
}

Transfer::Outcome ReadLocalFile(Transfer& transfer, const fs::path& path) {
  WebError blame = WebError::Connection;
  try {
    // A device or a pipe might never end.
    if (!FileExists(path)) throw Error("cannot read \"{}\": there is no such file", path.string());
    Bytes content = ReadFile(path);
    transfer.ReportHead({200, {{"content-length", std::to_string(content.size())}}});
    blame = WebError::Receiver;
    transfer.ReportData(content);
    return {};
  } catch (const std::exception& error) {
    return {blame, error.what()};
  }
}

}  // namespace

WebRequest::~WebRequest() { Abort(); }

void WebRequest::Send() {
  if (IsSent()) return;
  for (const auto& [name, value] : headers) {
    if ((name + value).find_first_of("\r\n") != std::string::npos) {
      throw Error("the request header \"{}\" holds a line break", name);
    }
  }
  transfer_ = std::make_shared<Transfer>(*this, onData != nullptr);
  transfer_->request = this;
  inFlight.push_back(transfer_);
  if (!LocalPath(url)) TransferThread::Add(transfer_);
}

Wait WebRequest::Completion() {
  Send();
  if (done_) return NextFrame();
  return Wait([transfer = transfer_] { return !transfer->request; });
}

void WebRequest::Abort() {
  if (!done_) End(WebError::Aborted, "the request was aborted");
}

float WebRequest::Progress() const {
  if (done_ && !IsNetworkError()) return 1;
  int64_t length = head_.ContentLength().value_or(0);
  return length > 0 ? std::min(1.0f, static_cast<float>(received_) / static_cast<float>(length)) : 0;
}

std::string WebRequest::Text() const { return DecodeText(body_); }

void WebRequest::DeliverAll() {
  // A copy: what a callback sends is for the next frame.
  for (const auto& transfer : std::vector(inFlight)) {
    if (!transfer->request || transfer->request->held_) continue;
    if (auto path = LocalPath(transfer->options.url)) {
      transfer->ReportEnd(ReadLocalFile(*transfer, *path));
    } else if (Time::IsStepForced()) {
      transfer->AwaitFirstContact(firstContactLimit);
    }
    Deliver(*transfer);
  }
  std::erase_if(inFlight, [](const auto& transfer) { return !transfer->request; });
}

void WebRequest::AbortAll() {
  for (const auto& transfer : std::exchange(inFlight, {})) {
    if (transfer->request) transfer->request->Abort();
  }
}

// Any callback may end the request, so each is called through a copy and the request is looked up anew.
void WebRequest::Deliver(Transfer& transfer) {
  Transfer::News news = transfer.TakeNews();
  if (!news.pieces.empty()) TransferThread::Wake();

  WebRequest* const& request = transfer.request;
  request->received_ += news.received;
  if (news.head) {
    request->head_ = std::move(*news.head);
    if (auto onHead = request->onHead) Guarded(onHead);
  }
  for (Bytes& piece : news.pieces) {
    try {
      if (auto onData = request ? request->onData : nullptr) onData(std::move(piece));
    } catch (const std::exception& error) {
      if (request) request->Finish(WebError::Receiver, error.what());
    }
  }
  if (request && news.outcome) {
    request->body_ = std::move(news.body);
    request->Finish(news.outcome->error, std::move(news.outcome->text));
  }
}

void WebRequest::Finish(WebError error, std::string text) {
  End(error, std::move(text));
  if (auto done = std::exchange(onDone, nullptr)) Guarded(done);
}

void WebRequest::End(WebError error, std::string text) {
  done_ = true;
  error_ = error;
  errorText_ = std::move(text);
  if (auto transfer = std::exchange(transfer_, nullptr)) {
    transfer->request = nullptr;
    transfer->Cancel();
    TransferThread::Wake();
  }
}

}  // namespace fenmo
