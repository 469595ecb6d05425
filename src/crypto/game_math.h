#pragma once

#include <cstdint>
#include <span>

#include "base/binary_io.h"
#include "base/error.h"
#include "crypto/digest.h"

namespace fenmo::GameMath {

inline std::string getMd5Hash(std::string_view input) { return Md5Hex(input); }

// Little-endian. False, and nothing written, when the whole of `data` is too short for the value; an
// index that leaves too little of it raises an Error.
template <class Integer>
bool ToBytes(Integer value, std::span<char> data, int dataIndex = 0) {
  if (data.size() < sizeof value) return false;
  if (dataIndex < 0 || static_cast<size_t>(dataIndex) > data.size() - sizeof value) {
    throw Error("index {} leaves no room for {} bytes in {}", dataIndex, sizeof value, data.size());
  }
  BinaryWriter writer;
  writer.Write(value);
  writer.Written().copy(&data[dataIndex], sizeof value);
  return true;
}

inline bool Short16ToBytes(int16_t value, std::span<char> data, int dataIndex = 0) {
  return ToBytes(value, data, dataIndex);
}
inline bool Ushort16ToBytes(uint16_t value, std::span<char> data, int dataIndex = 0) {
  return ToBytes(value, data, dataIndex);
}
inline bool Int32ToBytes(int32_t value, std::span<char> data, int dataIndex = 0) {
  return ToBytes(value, data, dataIndex);
}
inline bool UInt32ToBytes(uint32_t value, std::span<char> data) { return ToBytes(value, data); }
inline bool LongToBytes(int64_t value, std::span<char> data, int dataIndex = 0) {
  return ToBytes(value, data, dataIndex);
}

}  // namespace fenmo::GameMath
