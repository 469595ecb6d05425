#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "net/byte_buffer.h"

namespace fenmo {

// The event codes that scripts are given.
struct Protocal {
  static constexpr int Connect = 101;
  static constexpr int Exception = 102;
  static constexpr int Disconnect = 103;
  static constexpr int Message = 104;
};

struct SocketEvent {
  int code;
  // With Protocal::Message.
  std::shared_ptr<ByteBuffer> buffer;
};

// How much of one connection's is waiting in the queue. Its reader stops while that reaches the limit, so
// that a peer which sends faster than the scripts take is slowed by TCP rather than filling the memory. Any
// thread; its lock comes before the queue's.
class Backlog {
 public:
  static constexpr size_t limit = 1 << 20;

  // `makeRoom` is called on the main thread once half of the limit is free again, after an Add that said to
  // stop.
  explicit Backlog(std::function<void()> makeRoom) : makeRoom_(std::move(makeRoom)) {}

  // Before the bytes are queued. False when the reader must wait for `makeRoom`.
  bool Add(size_t bytes);
  // After they left the queue, without its lock.
  void Taken(size_t bytes);

 private:
  std::mutex lock_;
  size_t bytes_ = 0;
  bool stopped_ = false;
  std::function<void()> makeRoom_;
};

// Message bodies packed end to end. They cross threads in this form, and each gets its buffer only as it is
// taken: memory that one thread allocates and another frees would cost more than the rest of its way.
class MessageBatch {
 public:
  // Counted in `backlog`, when there is one, while it is queued.
  explicit MessageBatch(std::shared_ptr<Backlog> backlog = nullptr) : backlog_(std::move(backlog)) {}

  void Add(ByteView body);
  size_t Count() const { return count_; }
  // The bytes that it holds.
  size_t Size() const { return packed_->Written().size(); }
  const std::shared_ptr<Backlog>& Owner() const { return backlog_; }
  // A buffer over the oldest, which shares the batch's memory. Nothing may be added afterwards.
  std::shared_ptr<ByteBuffer> Take();

 private:
  std::shared_ptr<BinaryWriter> packed_ = std::make_shared<BinaryWriter>();
  size_t position_ = 0;
  size_t count_ = 0;
  std::shared_ptr<Backlog> backlog_;
};

// The one queue of the process, from the transports to the network manager. Any thread. Its lock is the
// last in every order, and is held only inside these calls.
namespace SocketEvents {

void Add(SocketEvent event);
// A Message event for each body. False when the batch's backlog is full: see Backlog::Add.
bool AddMessages(MessageBatch bodies);

size_t Count();
// The oldest.
std::optional<SocketEvent> Take();

}  // namespace SocketEvents
}  // namespace fenmo
