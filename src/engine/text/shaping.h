#pragma once

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace fenmo {

// A text turned into glyphs, as far as that can be done without a size or a rectangle. Lengths are in ems.
struct ShapedText {
  struct Character {
    float advance = 0;
    // Whether a line may begin with it: by the language's rules, and when a word is too long for any line.
    bool startsWord = false;
    bool startsCluster = true;
  };

  struct Glyph {
    Font::Face face;
    uint32_t id;
    bool thickened;
    size_t character;
    // From where its character begins on the baseline.
    Vector2 offset;
  };

  StyledText styled;
  std::vector<Character> characters;
  // In the order of their characters. Most have one; a few have none or two.
  std::vector<Glyph> glyphs;
  // Those of the font's own face, so that borrowed characters do not move a line.
  float ascent = 0, descent = 0;
};

ShapedText ShapeText(StyledText text, const Font& font, bool bold);

}  // namespace fenmo
