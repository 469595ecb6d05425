#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace fenmo {

// What markup says of one character. Whatever it leaves open is the text's own.
struct CharacterStyle {
  std::optional<Color> color;
  std::optional<int> size;
  bool bold = false;
};

// The characters to show, each with its style.
struct StyledText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;
  // Where each character stands in the source, tags counted; one more entry holds the source's length.
  std::vector<int> sourceIndexes;
};

// Knows <b>, <size=24> and <color=#rrggbb>, also with alpha or a colour's name. Tags nest, and one that
// is left open holds to the end. Anything else in angle brackets is ordinary text.
StyledText ReadMarkup(std::string_view source);

StyledText PlainText(std::string_view source);

}  // namespace fenmo
