#include "net/byte_buffer.h"

#include "base/error.h"
#include "base/utf8.h"

namespace fenmo {

ByteBuffer::ByteBuffer(Bytes data) : buffLen(static_cast<int>(data.size())) {
  auto owned = std::make_shared<const Bytes>(std::move(data));
  unread_ = *owned;
  owner_ = std::move(owned);
}

ByteBuffer::ByteBuffer(ByteView data, std::shared_ptr<const void> owner)
    : buffLen(static_cast<int>(data.size())), unread_(data), owner_(std::move(owner)) {}

std::string ByteBuffer::ReadString(uint16_t count) { return RepairUtf8(Take(count)); }

void ByteBuffer::Close() {
  if (!writer_ && !owner_) FailMode();
  writer_.reset();
  owner_.reset();
}

BinaryWriter& ByteBuffer::Writer() {
  if (!writer_) FailMode();
  return *writer_;
}

ByteView ByteBuffer::Take(int count) {
  if (!owner_) FailMode();
  if (count < 0) throw Error("cannot read {} bytes", count);
  ByteView bytes = unread_.substr(0, count);
  unread_.remove_prefix(bytes.size());
  return bytes;
}

void ByteBuffer::FailMode() const {
  throw Error("the buffer {}", writer_  ? "was made for writing"
                               : owner_ ? "was made for reading"
                                        : "is closed");
}

}  // namespace fenmo
