#pragma once

#include "base/bytes.h"

namespace fenmo {

// With padding and without line breaks.
std::string ToBase64(ByteView bytes);
// Skips white space. Anything else that is not padded Base64 raises an Error.
Bytes FromBase64(std::string_view text);

}  // namespace fenmo
