#include "net/frames.h"

#include "base/error.h"

namespace fenmo {

Bytes MakeFrame(ByteView payload) {
  if (payload.size() > largestPayload) {
    throw Error("a frame carries at most {} bytes, not {}", largestPayload, payload.size());
  }
  BinaryWriter frame;
  frame.Write(static_cast<uint16_t>(payload.size()), std::endian::big);
  frame.WriteBytes(payload);
  return frame.Written();
}

}  // namespace fenmo
