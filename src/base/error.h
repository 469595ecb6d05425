#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace fenmo {

// The project's exception. Its text names the file or value at fault, because it usually ends up in
// front of a script's author: bindings turn it into a script error, and hooks log it.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}

  template <class First, class... Rest>
  Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
      : Error(fmt::format(format, first, rest...)) {}

  // Where it was raised, for the errors that know.
  virtual std::string_view Trace() const { return {}; }
};

}  // namespace fenmo
