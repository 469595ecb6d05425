#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "base/bytes.h"

namespace fenmo {

// Reads values from the front of bytes that it does not own. Reading past the end raises an Error and
// consumes nothing, so no length from outside is ever trusted.
class BinaryReader {
 public:
  explicit BinaryReader(ByteView bytes) : rest_(bytes) {}

  size_t Remaining() const { return rest_.size(); }

  template <class Number>
  Number Read(std::endian order = std::endian::little) {
    std::array<char, sizeof(Number)> raw{};
    ReadBytes(raw.size()).copy(raw.data(), raw.size());
    if (order != std::endian::native) std::reverse(raw.begin(), raw.end());
    return std::bit_cast<Number>(raw);
  }

  ByteView ReadBytes(size_t count);

  // UTF-8 behind its byte count, which is written seven bits at a time, lowest first.
  std::string ReadString();

  // A 32-bit count of items that take at least `itemSize` bytes each; refused when they cannot all follow.
  size_t ReadCount(size_t itemSize);

 private:
  ByteView rest_;
};

// Writes what BinaryReader reads.
class BinaryWriter {
 public:
  template <class Number>
  void Write(Number number, std::endian order = std::endian::little) {
    auto raw = std::bit_cast<std::array<char, sizeof(Number)>>(number);
    if (order != std::endian::native) std::reverse(raw.begin(), raw.end());
    bytes_.append(raw.data(), raw.size());
  }

  void WriteBytes(ByteView bytes) { bytes_.append(bytes); }
  void WriteString(std::string_view text);

  const Bytes& Written() const { return bytes_; }

 private:
  Bytes bytes_;
};

}  // namespace fenmo
