/*
 * Carries a transfer's progress from the thread that moves its bytes to the main thread. The
 * Report methods gather it in `news_` under `lock_`, and TakeNews empties that in one go. Streamed
 * bytes also count towards a total for all transfers, by which HasRoom holds back the mover.
 */
#include "engine/web/transfer.h"

#include <algorithm>

namespace fenmo {
namespace {

constexpr size_t pieceSize = 256 << 10;
// An announced length is only a claim.
constexpr int64_t largestReservation = 256 << 20;

std::atomic<size_t> totalBacklog = 0;

}  // namespace

// Bytes that nobody took must leave the shared total, or they would use up room for good.
Transfer::~Transfer() { totalBacklog -= backlog_; }

void Transfer::ReportConnected() {
  std::lock_guard lock(lock_);
  contacted_ = true;
  contact_.notify_one();
}

void Transfer::ReportHead(ResponseHead head) {
  head_ = std::move(head);
  std::lock_guard lock(lock_);
  news_.head = head_;
}

bool Transfer::HasRoom() {
  std::lock_guard lock(lock_);
  return backlog_ < backlogShare || totalBacklog < backlogLimit;
}

void Transfer::ReportData(ByteView bytes) {
  if (options.sink) {
    std::lock_guard lock(sinkLock_);
    // Tested under `sinkLock_`: Cancel sets the flag and then passes through that lock, so after
    // it returns no sink call is running or can start.
    if (!cancelled_) options.sink(head_, bytes);
  } else if (!streams_) {
    if (body_.empty()) body_.reserve(std::min(head_.ContentLength().value_or(0), largestReservation));
    body_ += bytes;
  }

  std::lock_guard lock(lock_);
  news_.received += std::ssize(bytes);
  if (!streams_) return;
  std::vector<Bytes>& pieces = news_.pieces;
  // With 200 KiB in the last piece, another 100 KiB opens a new one.
  if (pieces.empty() || pieces.back().size() + bytes.size() > pieceSize) {
    pieces.emplace_back().reserve(pieceSize);
  }
  pieces.back() += bytes;
  backlog_ += bytes.size();
  totalBacklog += bytes.size();
}

void Transfer::ReportEnd(Outcome outcome) {
  std::lock_guard lock(lock_);
  news_.outcome = std::move(outcome);
  news_.body = std::move(body_);
  contacted_ = true;
  contact_.notify_one();
}

Transfer::News Transfer::TakeNews() {
  std::lock_guard lock(lock_);
  totalBacklog -= std::exchange(backlog_, 0);
  return std::exchange(news_, {});
}

void Transfer::Cancel() {
  cancelled_ = true;
  std::lock_guard sinkHasReturned(sinkLock_);
}

void Transfer::AwaitFirstContact(std::chrono::milliseconds limit) {
  std::unique_lock lock(lock_);
  // Counted from the making of the transfer, so a late call may not wait at all.
  contact_.wait_until(lock, made_ + limit, [this] { return contacted_; });
}

}  // namespace fenmo
