/*
 * Turns Lua values into C++ numbers by trying a number first, then a text, then nil, a boolean and
 * a 64-bit integer. Int goes through Long and so shares its rounding and its errors.
 */
#include "host/util/numbers.h"

#include <cmath>
#include <utility>

#include "base/loose_number.h"
#include "crypto/game_math.h"

namespace fenmo::Util {
namespace {

template <class Number>
Number Parse(std::string_view text) {
  std::optional<Number> number = ParseLooseNumber<Number>(text);
  if (!number) throw Error("\"{}\" is not a number of that kind", text);
  return *number;
}

// What is neither a number nor a text.
int64_t FromOther(const lua::Value& o) {
  if (!o) return 0;
  if (std::optional<bool> flag = o.As<bool>()) return *flag;
  if (std::optional<int64_t> wide = o.As<int64_t>()) return *wide;
  throw Error("expected a number, a numeric text or a boolean");
}

}  // namespace

int Int(const lua::Value& o) {
  int64_t number = Long(o);
  if (!std::in_range<int>(number)) throw Error("{} does not fit in 32 bits", number);
  return static_cast<int>(number);
}

int64_t Long(const lua::Value& o) {
  if (std::optional<double> number = o.As<double>()) {
    // Rounds before the range check: 2.5 gives 2 and 3.5 gives 4.
    std::optional<int64_t> whole = Truncate<int64_t>(std::nearbyint(*number));
    if (!whole) throw Error("{} does not fit in 64 bits", *number);
    return *whole;
  }
  std::optional<std::string> text = o.As<std::string>();
  return text ? Parse<int64_t>(*text) : FromOther(o);
}

float Float(const lua::Value& o) {
  std::optional<double> number = o.As<double>();
  if (!number) {
    std::optional<std::string> text = o.As<std::string>();
    number = text ? Parse<double>(*text) : static_cast<double>(FromOther(o));
  }
  // Narrowing comes before rounding and can change the result: 0.015 becomes a float just below
  // it, so it gives 0.01, where the double would give 0.02.
  double single = static_cast<float>(*number);
  return static_cast<float>(std::nearbyint(single * 100) / 100);
}

bool Int32ToBytes(int value, std::span<char> data, int dataIndex) {
  // The subtraction is signed, so an index past the end gives a negative room instead of a huge
  // one. With 8 bytes, index 4 fits and 5 does not.
  bool hasRoom = dataIndex >= 0 && std::ssize(data) - dataIndex >= 4;
  return hasRoom && GameMath::Int32ToBytes(value, data, dataIndex);
}

}  // namespace fenmo::Util
