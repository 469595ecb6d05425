/*
 * Takes values off the front of a view, or appends them to a buffer; reads all pass through
 * ReadBytes, which checks the length before it moves the view.
 */
#include "base/binary_io.h"

#include <cstdint>

#include "base/error.h"
#include "base/utf8.h"

namespace fenmo {

ByteView BinaryReader::ReadBytes(size_t count) {
  if (count > rest_.size()) throw Error("the data ends early: {} bytes wanted, {} left", count, rest_.size());
  ByteView bytes = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return bytes;
}

std::string BinaryReader::ReadString() {
  uint64_t length = 0;
  // Shifts run from 0 to 28, five bytes at most. The bytes AC 02 give 0x2C + (2 << 7) = 300.
  for (int shift = 0; shift < 35; shift += 7) {
    auto byte = Read<uint8_t>();
    length |= uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return RepairUtf8(ReadBytes(length));
  }
  throw Error("a text's length runs on for more than five bytes");
}

size_t BinaryReader::ReadCount(size_t itemSize) {
  auto count = Read<int32_t>();
  if (count < 0 || static_cast<size_t>(count) * itemSize > rest_.size()) {
    throw Error("a count of {} does not fit the {} bytes that follow it", count, rest_.size());
  }
  return count;
}

void BinaryWriter::WriteString(std::string_view text) {
  size_t length = text.size();
  // The cast keeps the low seven bits and the flag for more: 300 is written as AC, then 02.
  for (; length >= 0x80; length >>= 7) Write(static_cast<uint8_t>(length | 0x80));
  Write(static_cast<uint8_t>(length));
  WriteBytes(text);
}

}  // namespace fenmo
