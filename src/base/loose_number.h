#pragma once

#include "base/numbers.h"
#include "base/strings.h"

namespace fenmo {

// ParseNumber for a text that a person may have written: white space around it and a plus sign will do.
template <class T>
std::optional<T> ParseLooseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseNumber<T>(text);
}

}  // namespace fenmo
