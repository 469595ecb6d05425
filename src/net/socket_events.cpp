/*
 * Queues connection events and packed messages under one lock, and holds back a connection's
 * reader when too much of its data waits. AddMessages counts a batch in its Backlog, then queues
 * it; Take unpacks one message at a time and reports the whole batch as taken once its last
 * message leaves.
 */
#include "net/socket_events.h"

#include <deque>
#include <mutex>
#include <variant>

namespace fenmo {

bool Backlog::Add(size_t bytes) {
  std::lock_guard lock(lock_);
  bytes_ += bytes;
  // The bytes count even when the answer is false, because the batch is queued regardless.
  stopped_ = bytes_ >= limit;
  return !stopped_;
}

void Backlog::Taken(size_t bytes) {
  {
    std::lock_guard lock(lock_);
    bytes_ -= bytes;
    // Reading stops at 1,048,576 bytes and resumes at 524,288 or fewer; the gap keeps the reader
    // from switching with each batch. Clearing stopped_ makes the callback run once per stop.
    if (!stopped_ || bytes_ > limit / 2) return;
    stopped_ = false;
  }
  makeRoom_();
}

void MessageBatch::Add(ByteView body) {
  packed_->Write(static_cast<uint32_t>(body.size()));
  packed_->WriteBytes(body);
  ++count_;
}

// Needs a Count above zero. With bodies of 3 and 5 bytes, position_ goes from 0 to 7 and then to
// 16, as each has a four-byte length before it.
std::shared_ptr<ByteBuffer> MessageBatch::Take() {
  BinaryReader reader(ByteView(packed_->Written()).substr(position_));
  ByteView body = reader.ReadBytes(reader.Read<uint32_t>());
  position_ += sizeof(uint32_t) + body.size();
  --count_;
  return std::make_shared<ByteBuffer>(body, packed_);
}

namespace SocketEvents {
namespace {

std::mutex m_lockObject;
std::deque<std::variant<SocketEvent, MessageBatch>> mEvents;
size_t count = 0;

}  // namespace

void Add(SocketEvent event) {
  std::lock_guard lock(m_lockObject);
  ++count;
  mEvents.emplace_back(std::move(event));
}

bool AddMessages(MessageBatch bodies) {
  if (bodies.Count() == 0) return true;
  // Counting comes before queueing, so that Taken cannot subtract bytes not yet added and wrap
  // bytes_ round.
  bool room = !bodies.Owner() || bodies.Owner()->Add(bodies.Size());
  std::lock_guard lock(m_lockObject);
  count += bodies.Count();
  mEvents.emplace_back(std::move(bodies));
  return room;
}

size_t Count() {
  std::lock_guard lock(m_lockObject);
  return count;
}

std::optional<SocketEvent> Take() {
  // Copied out before the batch is popped and used after the queue's lock is released, since Taken
  // locks the backlog and may call back into the connection.
  std::shared_ptr<Backlog> emptied;
  size_t emptiedSize = 0;
  std::optional<SocketEvent> event;
  {
    std::lock_guard lock(m_lockObject);
    if (mEvents.empty()) return std::nullopt;
    auto* batch = std::get_if<MessageBatch>(&mEvents.front());
    event = batch ? SocketEvent{Protocal::Message, batch->Take()}
                  : std::get<SocketEvent>(std::move(mEvents.front()));
    if (batch && batch->Count() == 0) {
      emptied = batch->Owner();
      emptiedSize = batch->Size();
    }
    if (!batch || batch->Count() == 0) mEvents.pop_front();
    --count;
  }
  if (emptied) emptied->Taken(emptiedSize);
  return event;
}

}  // namespace SocketEvents
}  // namespace fenmo
