#pragma once

#include <memory>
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

// Message bodies packed end to end. They cross threads in this form, and each gets its buffer only as it is
// taken: memory that one thread allocates and another frees would cost more than the rest of its way.
class MessageBatch {
 public:
  void Add(ByteView body);
  size_t Count() const { return count_; }
  // A buffer over the oldest, which shares the batch's memory. Nothing may be added afterwards.
  std::shared_ptr<ByteBuffer> Take();

 private:
  std::shared_ptr<BinaryWriter> packed_ = std::make_shared<BinaryWriter>();
  size_t position_ = 0;
  size_t count_ = 0;
};

// The one queue of the process, from the transports to the network manager. Any thread. Its lock is the
// last in every order, and is held only inside these calls.
namespace SocketEvents {

void Add(SocketEvent event);
// A Message event for each body.
void AddMessages(MessageBatch bodies);

size_t Count();
// The oldest.
std::optional<SocketEvent> Take();

}  // namespace SocketEvents
}  // namespace fenmo
