#pragma once

#include <algorithm>
#include <map>
#include <optional>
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

// How many characters must be inserted, removed or replaced, or pairs of neighbours swapped, to turn one
// text into the other, with ASCII letters compared regardless of case. A swap is one slip of the fingers.
size_t EditDistance(std::string_view a, std::string_view b);

// The candidate nearest to `name` by EditDistance, for naming what a misspelt name probably meant. Only a
// near one is named: one that is at most a third of `name`'s length in edits away, or one edit where that
// third is less and `name` has more than one character. Two candidates equally near leave it open which
// was meant, so neither is named.
template <class Candidates>
std::optional<std::string> NearestName(std::string_view name, const Candidates& candidates) {
  const size_t limit = std::max<size_t>(name.size() > 1, name.size() / 3);
  std::optional<std::string> nearest;
  size_t best = limit + 1;
  bool tied = false;
  for (const auto& candidate : candidates) {
    std::string_view text(candidate);
    if (size_t distance = EditDistance(name, text); distance < best) {
      best = distance;
      nearest = std::string(text);
      tied = false;
    } else if (nearest && distance == best && text != *nearest) {
      tied = true;
    }
  }
  return tied ? std::nullopt : nearest;
}

// "a", "a and b", "a, b and c"
std::string Listed(const std::vector<std::string>& items);

// A class's name as its source spells it, without namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace fenmo
