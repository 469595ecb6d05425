#pragma once

#include <string>
#include <string_view>

namespace fenmo {

// Raw bytes share the standard string's representation, as they do in Lua. The names tell a reader
// that the content is not text.
using Bytes = std::string;
using ByteView = std::string_view;

enum class LetterCase { Lower, Upper };

// Two hexadecimal digits for each byte, without separators.
std::string ToHex(ByteView bytes, LetterCase letters = LetterCase::Lower);

}  // namespace fenmo
