/*
 * Reveals a text bit by bit through a number tween from 0 to 1. In rich text, tags are taken whole
 * and do not count as characters, and those still open at the cut are closed again.
 */
#include "engine/tween/typewriter.h"

#include <cmath>

#include "base/utf8.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tween/value_tweens.h"

namespace fenmo {
namespace {

bool IsLetter(char32_t character) { return (character | 0x20) >= 'a' && (character | 0x20) <= 'z'; }

// The tag that `text` begins with, brackets included, or nothing.
std::u32string_view LeadingTag(std::u32string_view text) {
  if (!text.starts_with('<')) return {};
  size_t end = text.find_first_of(U"<>", 1);
  // The letter test leaves a bracketed number as plain text. The index stays in bounds because a
  // closing bracket was found.
  if (end == text.npos || text[end] != '>' || !IsLetter(text[text[1] == '/' ? 2 : 1])) return {};
  return text.substr(0, end + 1);
}

// The first characters of a text, at most `limit` of them.
struct Excerpt {
  Excerpt(std::u32string_view whole, size_t limit, bool rich) {
    std::vector<std::u32string_view> openTags;
    while (!whole.empty() && characters < limit) {
      std::u32string_view tag = rich ? LeadingTag(whole) : U"";
      if (tag.empty()) {
        ++characters;
      } else if (tag[1] != '/') {
        openTags.push_back(tag.substr(1, tag.find_first_of(U"= >") - 1));
      } else if (!openTags.empty()) {
        openTags.pop_back();
      }
      // At least 1, or a plain character would never be consumed and the loop would not end.
      size_t taken = std::max<size_t>(tag.size(), 1);
      text += whole.substr(0, taken);
      whole.remove_prefix(taken);
    }
    // Innermost first: with b and then i open, i is closed before b.
    for (; !openTags.empty(); openTags.pop_back()) text.append(U"</").append(openTags.back()) += '>';
  }

  std::u32string text;
  size_t characters = 0;
};

}  // namespace

Tween& TweenTypewriter(std::function<void(std::string)> set, std::string_view text, double duration,
                       TypewriterStyle style) {
  std::u32string whole = DecodeUtf8(text);
  size_t total = Excerpt(whole, whole.size(), style.rich).characters;
  auto write = [set = std::move(set), whole = std::move(whole), total, style](double progress) {
    size_t count = std::lround(Clamp01(progress) * total);
    // The full text goes out as given, since an excerpt stops at its last character and would drop
    // any tags after it.
    std::string written = EncodeUtf8(count >= total ? whole : Excerpt(whole, count, style.rich).text);
    // Pads with one random character for each that is still hidden: 2 of 5 shown adds 3.
    for (; style.scramble && count < total; ++count) written += static_cast<char>('0' + RandomInt(0, 10));
    set(std::move(written));
  };
  return TweenNumber(0, 1, duration, std::move(write));
}

}  // namespace fenmo
