#pragma once

#include <ctime>

#include "lua/convert.h"

namespace fenmo::lua {

// A date goes in as the table that os.date("*t") gives. The time of day may be left out.
template <>
struct Convert<std::tm> {
  static std::string Name() { return "date table"; }

  static Fit Test(Stack stack, int index) {
    if (stack.KindAt(index) != Kind::Table) return Fit::No;
    return ExactIf(Field(stack, index, "year") && Field(stack, index, "month") && Field(stack, index, "day"));
  }

  static std::tm Get(Stack stack, int index) {
    auto field = [&](const char* key) -> int { return Field(stack, index, key).value_or(0); };
    return {field("sec"), field("min"),       field("hour"),
            field("day"), field("month") - 1, field("year") - 1900};
  }

 private:
  static std::optional<int16_t> Field(Stack stack, int table, const char* key) {
    int index = stack.PushMember(table, key);
    std::optional<int16_t> value;
    if (Convert<int16_t>::Test(stack, index) != Fit::No) value = Convert<int16_t>::Get(stack, index);
    stack.Pop();
    return value;
  }
};

}  // namespace fenmo::lua
