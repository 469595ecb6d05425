#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace fenmo {

// The number that the whole of `text` spells in decimal, when T can hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// `number` without its fraction, when the integer type can hold that.
template <class Integer>
constexpr std::optional<Integer> Truncate(double number) {
  constexpr auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
  // Halved before the one is added, so that the maximum plus one is exact without overflowing.
  // NOLINTNEXTLINE(bugprone-integer-division)
  constexpr double beyond = static_cast<double>(std::numeric_limits<Integer>::max() / 2 + 1) * 2;
  if ((number >= lowest || number > lowest - 1) && number < beyond) return static_cast<Integer>(number);
  return std::nullopt;
}

// Like a cast, but defined for every input: the type's nearest limit when out of range, 0 for NaN.
template <class Integer>
constexpr Integer Saturate(double number) {
  using Limits = std::numeric_limits<Integer>;
  return Truncate<Integer>(number).value_or(number > 0 ? Limits::max() : number < 0 ? Limits::min() : 0);
}

}  // namespace fenmo
