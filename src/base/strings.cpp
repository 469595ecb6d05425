#include "base/strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace fenmo {

std::vector<std::string_view> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  std::vector<std::string_view> pieces;
  while (true) {
    size_t end = separator.empty() ? text.npos : text.find(separator);
    std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.push_back(piece);
    if (end == text.npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::string_view piece : Split(text, from)) result.append(piece).append(to);
  result.resize(result.size() - to.size());
  return result;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  size_t first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ShortTypeName(const std::type_info& type) {
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace fenmo
