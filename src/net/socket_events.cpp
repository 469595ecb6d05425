#include "net/socket_events.h"

#include <deque>
#include <mutex>
#include <variant>

namespace fenmo {

void MessageBatch::Add(ByteView body) {
  packed_->Write(static_cast<uint32_t>(body.size()));
  packed_->WriteBytes(body);
  ++count_;
}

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

void AddMessages(MessageBatch bodies) {
  if (bodies.Count() == 0) return;
  std::lock_guard lock(m_lockObject);
  count += bodies.Count();
  mEvents.emplace_back(std::move(bodies));
}

size_t Count() {
  std::lock_guard lock(m_lockObject);
  return count;
}

std::optional<SocketEvent> Take() {
  std::lock_guard lock(m_lockObject);
  if (mEvents.empty()) return std::nullopt;
  auto* batch = std::get_if<MessageBatch>(&mEvents.front());
  SocketEvent event = batch ? SocketEvent{Protocal::Message, batch->Take()}
                            : std::get<SocketEvent>(std::move(mEvents.front()));
  if (!batch || batch->Count() == 0) mEvents.pop_front();
  --count;
  return event;
}

}  // namespace SocketEvents
}  // namespace fenmo
