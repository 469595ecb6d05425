/*
 * Turns source text into the characters to show, with parallel lists of styles and source
 * positions. ReadMarkup offers what stands between angle brackets to OpenTags, which keeps one
 * stack each for colour, size and bold. An accepted tag changes a stack and is skipped; a refused
 * one stays in the text.
 */
#include "engine/text/markup.h"

#include <numeric>

#include "base/numbers.h"
#include "base/strings.h"
#include "base/utf8.h"

namespace fenmo {
namespace {

// The closing bracket must be among this many characters after "<", which keeps the search short
// at a stray one.
constexpr size_t longestTag = 24;

std::optional<Color> ReadColor(std::string_view value) {
  static const StringMap<std::string_view> named = {
      {"black", "#000000"},  {"blue", "#0000ff"},   {"cyan", "#00ffff"}, {"gray", "#808080"},
      {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00ff00"}, {"magenta", "#ff00ff"},
      {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},  {"white", "#ffffff"},
      {"yellow", "#ffff00"}};
  // ReadMarkup has lower-cased the tag, so "RED" is found too.
  auto found = named.find(value);
  return ParseColor(found == named.end() ? value : found->second);
}

// The tags that are open at one point of the text.
class OpenTags {
 public:
  // False when `tag`, the text between the brackets, is not markup here.
  bool Take(std::string_view tag) {
    if (tag == "b") return Open(bold_, std::optional(true));
    if (tag.starts_with("size=")) return Open(sizes_, ParseNumber<int>(ValueOf(tag)));
    if (tag.starts_with("color=")) return Open(colors_, ReadColor(ValueOf(tag)));
    // A closing tag looks only at its own stack: in "<b><size=9></b>x" the x is no longer bold but
    // still has size 9. With nothing open it is refused, and so shown.
    if (tag == "/b") return Close(bold_);
    if (tag == "/size") return Close(sizes_);
    return tag == "/color" && Close(colors_);
  }

  CharacterStyle Style() const { return {Innermost(colors_), Innermost(sizes_), !bold_.empty()}; }

 private:
  static std::string_view ValueOf(std::string_view tag) {
    std::string_view value = tag.substr(tag.find('=') + 1);
    // The length check keeps a single quote mark from counting as both ends.
    bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    // A value that could not be read opens nothing, so "<size=big>" appears as text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  template <class T>
  static std::optional<T> Innermost(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
  }

  std::vector<Color> colors_;
  std::vector<int> sizes_;
  std::vector<bool> bold_;
};

}  // namespace

StyledText ReadMarkup(std::string_view source) {
  std::u32string characters = DecodeUtf8(source);
  StyledText text;
  OpenTags open;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (characters[i] == '<') {
      std::u32string_view ahead = std::u32string_view(characters).substr(i + 1, longestTag);
      size_t length = ahead.find('>');
      if (length != ahead.npos && open.Take(ToLower(EncodeUtf8(ahead.substr(0, length))))) {
        // Stops on the ">", which the loop's own step then passes: for "<b>x", i goes from 0 to 2
        // and on to 3.
        i += length + 1;
        continue;
      }
    }
    // Only the "<" of a refused tag is added here, and reading resumes right after it. In "<<b>"
    // the second bracket can therefore still open a tag.
    text.characters += characters[i];
    text.styles.push_back(open.Style());
    text.sourceIndexes.push_back(i);
  }
  text.sourceIndexes.push_back(characters.size());
  return text;
}

StyledText PlainText(std::string_view source) {
  StyledText text{DecodeUtf8(source)};
  text.styles.resize(text.characters.size());
  text.sourceIndexes.resize(text.characters.size() + 1);
  std::iota(text.sourceIndexes.begin(), text.sourceIndexes.end(), 0);
  return text;
}

}  // namespace fenmo
