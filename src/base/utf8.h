#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace fenmo {

// Malformed sequences become U+FFFD in all of these.
std::string RepairUtf8(ByteView bytes);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// The text of a file or a reply: repaired, and without a leading byte-order mark.
std::string DecodeText(ByteView bytes);

}  // namespace fenmo
