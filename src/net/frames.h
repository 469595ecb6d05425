#pragma once

#include <cstdint>

#include "base/binary_io.h"

// The game connection's frames: a payload behind its length in two bytes, high byte first.
namespace fenmo {

constexpr size_t largestPayload = 0xFFFF;

// Raises an Error for a payload that is too large.
Bytes MakeFrame(ByteView payload);

// Cuts frames out of a stream that comes in chunks of any size.
class FrameSplitter {
 public:
  // Calls `deliver` with each payload that the chunk completes. An empty payload waits for one more byte
  // to follow it.
  template <class Deliver>
  void Feed(ByteView chunk, Deliver deliver) {
    unfinished_ += chunk;
    ByteView rest = unfinished_;
    while (rest.size() > headerSize) {
      size_t length = BinaryReader(rest).Read<uint16_t>(std::endian::big);
      if (rest.size() < headerSize + length) break;
      deliver(rest.substr(headerSize, length));
      rest.remove_prefix(headerSize + length);
    }
    unfinished_.erase(0, unfinished_.size() - rest.size());
  }

 private:
  static constexpr size_t headerSize = 2;

  Bytes unfinished_;
};

}  // namespace fenmo
