#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace fenmo {

// A map that a string_view can search without making a string.
template <class T>
using StringMap = std::map<std::string, T, std::less<>>;

enum class EmptyPieces { Keep, Drop };

// The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                    EmptyPieces empty = EmptyPieces::Keep);

// Replaces in one pass, left to right, so a replacement is never searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Only ASCII letters change.
std::string ToLower(std::string_view text);

// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// A class's name as its source spells it, without namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace fenmo
