#pragma once

#include <cstdint>

#include "base/binary_io.h"
#include "engine/core/object.h"

namespace fenmo {

// The body of a game-server message, made either for writing or for reading. On the wire integers are
// little-endian but floating-point values big-endian, and texts and bytes carry no length.
//
// Using it in the other mode or after Close raises an Error. Main thread only.
class ByteBuffer final : public Object {
 public:
  ByteBuffer() : writer_(std::make_unique<BinaryWriter>()) {}
  explicit ByteBuffer(Bytes data);
  // Over bytes that `owner` keeps in memory.
  ByteBuffer(ByteView data, std::shared_ptr<const void> owner);

  // The length that it was made over, for the scripts' own use.
  int buffLen = 0;

  // The bytes that it holds: what is left to read, or what has been written.
  size_t Size() const { return writer_ ? writer_->Written().size() : unread_.size(); }

  void WriteByte(uint8_t value) { Writer().Write(value); }
  void WriteShort(uint16_t value) { Writer().Write(value); }
  void WriteInt(int32_t value) { Writer().Write(value); }
  void WriteLong(int64_t value) { Writer().Write(value); }
  void WriteFloat(float value) { Writer().Write(value, std::endian::big); }
  void WriteDouble(double value) { Writer().Write(value, std::endian::big); }
  void WriteString(std::string_view text) { WriteBytes(text); }
  void WriteBytes(ByteView bytes) { Writer().WriteBytes(bytes); }
  void WriteBuffer(ByteView bytes) { WriteBytes(bytes); }

  // Too few bytes raise an Error and are consumed.
  uint8_t ReadByte() { return Read<uint8_t>(); }
  uint16_t ReadShort() { return Read<uint16_t>(); }
  int32_t ReadInt() { return Read<int32_t>(); }
  int64_t ReadLong() { return Read<int64_t>(); }
  float ReadFloat() { return Read<float>(std::endian::big); }
  double ReadDouble() { return Read<double>(std::endian::big); }

  // These give what is left when that is less.
  std::string ReadString(uint16_t count);
  Bytes ReadBytes(int count) { return Bytes(Take(count)); }
  Bytes ReadBuffer(int count) { return ReadBytes(count); }

  Bytes ToBytes() { return Writer().Written(); }
  // Writes are never held back, so this only insists on a write buffer.
  void Flush() { Writer(); }
  void Close();

 private:
  template <class Number>
  Number Read(std::endian order = std::endian::little) {
    return BinaryReader(Take(sizeof(Number))).Read<Number>(order);
  }

  BinaryWriter& Writer();
  ByteView Take(int count);
  [[noreturn]] void FailMode() const;

  // One of the two pointers is set until it is closed.
  std::unique_ptr<BinaryWriter> writer_;
  ByteView unread_;
  std::shared_ptr<const void> owner_;
};

}  // namespace fenmo
