/*
 * Cuts, joins, trims and compares text, with no state and no locale involved. ReplaceAll builds on
 * Split, and ToLower and EditDistance share one rule for letter case, which leaves bytes outside A
 * to Z alone.
 */
#include "base/strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace fenmo {
namespace {

char LowerLetter(char letter) { return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter; }

}  // namespace

// With Keep, "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so the result
// is never empty; ReplaceAll relies on that. An empty separator leaves the text whole.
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
  // The loop puts `to` after the last piece too, so one is taken off: "a-b" first becomes "a+b+",
  // then "a+b".
  result.resize(result.size() - to.size());
  return result;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = LowerLetter(letter);
  return lower;
}

size_t EditDistance(std::string_view a, std::string_view b) {
  // A row of the table at a time: row[j] is the distance between the prefixes read so far of a and the
  // first j characters of b, and before holds the row of one character less of a, for a swap.
  std::vector<size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  // From nothing to the first j characters of b takes j insertions.
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // The two swaps move each row back by one and reuse the oldest one's storage for the row to be
    // filled.
    std::swap(before, last);
    std::swap(last, row);
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      bool same = LowerLetter(a[i - 1]) == LowerLetter(b[j - 1]);
      row[j] = std::min({last[j - 1] + !same, last[j] + 1, row[j - 1] + 1});
      bool swapped = i > 1 && j > 1 && LowerLetter(a[i - 1]) == LowerLetter(b[j - 2]) &&
                     LowerLetter(a[i - 2]) == LowerLetter(b[j - 1]);
      // "ab" to "ba" costs before[0] + 1 = 1 here, against 2 by replacing both letters.
      if (swapped) row[j] = std::min(row[j], before[j - 2] + 1);
    }
  }
  return row.back();
}

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  size_t first = text.find_first_not_of(blanks);
  // A text of blanks alone must leave here, as `first` is no position to count from below.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ShortTypeName(const std::type_info& type) {
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  // The search starts at the first '<', so that scopes inside template arguments do not count:
  // "a::Box<b::Item>" gives "Box<b::Item>".
  size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace fenmo
