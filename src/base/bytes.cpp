/*
 * Writes bytes as hexadecimal text, the high half first.
 */
#include "base/bytes.h"

namespace fenmo {

std::string ToHex(ByteView bytes, LetterCase letters) {
  const char* digits = letters == LetterCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // Unsigned, so that a byte from 0x80 up does not give a negative index.
  for (unsigned char byte : bytes) {
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

}  // namespace fenmo
