#include "net/byte_buffer.h"

#include "base/error.h"
#include "base/utf8.h"

namespace fenmo {

ByteBuffer::ByteBuffer(Bytes data)
    : buffLen(static_cast<int>(data.size())), mode_(Mode::Reading), data_(std::move(data)) {}

std::string ByteBuffer::ReadString(uint16_t count) { return RepairUtf8(Take(count)); }

void ByteBuffer::Close() {
  if (mode_ == Mode::Closed) throw Error("the buffer is closed already");
  mode_ = Mode::Closed;
  writer_ = {};
  data_ = {};
}

BinaryWriter& ByteBuffer::Writer() {
  Expect(Mode::Writing);
  return writer_;
}

ByteView ByteBuffer::Take(int count) {
  Expect(Mode::Reading);
  if (count < 0) throw Error("cannot read {} bytes", count);
  ByteView bytes = ByteView(data_).substr(position_, count);
  position_ += bytes.size();
  return bytes;
}

void ByteBuffer::Expect(Mode mode) const {
  if (mode_ == mode) return;
  if (mode_ == Mode::Closed) throw Error("the buffer is closed");
  throw Error("the buffer was made for {}", mode_ == Mode::Reading ? "reading" : "writing");
}

}  // namespace fenmo
