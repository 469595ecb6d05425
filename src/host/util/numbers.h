#pragma once

#include <cstdint>
#include <span>

#include "lua/function.h"

// Number conversions.
namespace fenmo::Util {

// From a number, a numeric text or a boolean; nil is 0. Ties round to even. Anything else, and a value
// out of range, raises an Error.
int Int(const lua::Value& o);
int64_t Long(const lua::Value& o);
// Rounded to two decimals.
float Float(const lua::Value& o);

// Lowest byte first. False, with nothing written, when there is no room for four bytes.
bool Int32ToBytes(int value, std::span<char> data, int dataIndex = 0);

}  // namespace fenmo::Util
