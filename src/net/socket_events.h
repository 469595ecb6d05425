#pragma once

#include <deque>
#include <memory>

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

// The one queue of the process, from the transports to the network manager. Any thread. Its lock is the
// last in every order, and is held only inside these calls.
void QueueSocketEvent(SocketEvent event);
// Everything that waits, oldest first.
std::deque<SocketEvent> TakeSocketEvents();

}  // namespace fenmo
