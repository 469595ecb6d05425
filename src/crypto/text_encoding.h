#pragma once

#include "base/bytes.h"

// Between UTF-8 and the encodings that iconv knows. An unknown encoding raises an Error. Any thread.
namespace fenmo {

// A character that the encoding lacks becomes '?'.
Bytes EncodeTextAs(std::string_view text, const std::string& encoding);
// A malformed sequence becomes U+FFFD.
std::string DecodeTextAs(ByteView bytes, const std::string& encoding);
// In the encoding that a leading byte-order mark names, else UTF-8.
std::string DecodeMarkedText(ByteView bytes);

std::string EncodingOfCodePage(int codePage);

}  // namespace fenmo
