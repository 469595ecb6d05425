#include "net/socket_events.h"

#include <mutex>
#include <utility>

namespace fenmo {
namespace {

std::mutex m_lockObject;
std::deque<SocketEvent> mEvents;

}  // namespace

void QueueSocketEvent(SocketEvent event) {
  std::lock_guard lock(m_lockObject);
  mEvents.push_back(std::move(event));
}

std::deque<SocketEvent> TakeSocketEvents() {
  std::lock_guard lock(m_lockObject);
  return std::exchange(mEvents, {});
}

}  // namespace fenmo
