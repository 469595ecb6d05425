#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"

// Texts, and numbers as texts.
namespace fenmo::Util {

using MaybeText = std::optional<std::string_view>;

// `first` alone when the last piece is missing.
std::string BuildString(std::string_view first, MaybeText second);
std::string BuildString(std::string_view first, MaybeText second, MaybeText third);

// What follows the last "_".
std::string Uid(std::string_view uid);
std::string PathNormalize(std::string_view path);

// Kilobytes, and megabytes with one decimal and at least "0.1".
int ToByteUnit(int64_t size);
std::string ToByteUnitFormat(int64_t size);
// "1,234,567", with the separator of the user's locale when it has one.
std::string FormatForMoney(int64_t value);
// Lowest byte first. Takes the 32 bits signed or unsigned.
std::string IP2String(int64_t ip);

// Whether the Perl-style pattern matches anywhere; false for a blank value. A bad pattern raises an Error.
bool CheckIsFormat(std::string_view pattern, MaybeText value);
bool CheckIsUrlFormat(MaybeText value);

void PrintBytes(ByteView bytes, MaybeText prefix);

}  // namespace fenmo::Util
