#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/web/http.h"

namespace fenmo {

class WebRequest;

// What a request shares with whoever moves its bytes: the mover reports, and the main thread takes the news.
struct Transfer {
  // The bytes that all requests together may have waiting for onData. At 30 frames a second that is a
  // gigabyte a second. Beyond it each may still have a small share, so that none starves.
  static constexpr size_t backlogLimit = 32 << 20;
  static constexpr size_t backlogShare = 256 << 10;

  struct Outcome {
    WebError error = WebError::None;
    std::string text;
  };

  struct News {
    std::optional<ResponseHead> head;
    std::vector<Bytes> pieces;  // For onData.
    int64_t received = 0;
    std::optional<Outcome> outcome;
    Bytes body;  // With the outcome.
  };

  Transfer(RequestOptions asked, bool streams) : options(std::move(asked)), streams_(streams) {}
  ~Transfer();

  const RequestOptions options;
  // Main thread only; null once the request has ended.
  WebRequest* request = nullptr;

  // For the mover.
  void ReportConnected();
  void ReportHead(ResponseHead head);
  bool HasRoom();
  // Passes on an error of the sink.
  void ReportData(ByteView bytes);
  void ReportEnd(Outcome outcome);
  bool IsCancelled() const { return cancelled_; }

  // For the main thread.
  News TakeNews();
  void Cancel();
  // Blocks until there is a connection or an outcome, but not beyond `limit` after the transfer was made.
  void AwaitFirstContact(std::chrono::milliseconds limit);

 private:
  const bool streams_;
  const std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
  std::atomic<bool> cancelled_ = false;

  // The mover's own.
  ResponseHead head_;
  Bytes body_;

  // Apart from `lock_`, so that a slow sink never holds up a frame.
  std::mutex sinkLock_;

  std::mutex lock_;
  std::condition_variable contact_;
  bool contacted_ = false;
  News news_;
  size_t backlog_ = 0;
};

}  // namespace fenmo
