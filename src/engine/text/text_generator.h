#pragma once

#include "engine/text/shaping.h"

namespace fenmo {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
FENMO_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                 LowerLeft, LowerCenter, LowerRight)

enum class HorizontalOverflow { Wrap, Overflow };
FENMO_ENUM_NAMES(HorizontalOverflow, Wrap, Overflow)

enum class VerticalOverflow { Truncate, Overflow };
FENMO_ENUM_NAMES(VerticalOverflow, Truncate, Overflow)

// Lengths and sizes are in the local units of whatever shows the text.
struct TextSettings {
  // The default font when there is none.
  Handle<Font> font;
  int fontSize = 14;
  bool bold = false;
  bool richText = true;
  Color color;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  // Takes the largest size from `minSize` to `maxSize` at which everything fits, in place of `fontSize`.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  Rect rect;
  // How sharp the glyphs are drawn. It never changes the layout.
  float pixelsPerUnit = 1;
};

struct CharacterQuad {
  // In pixels: local units times TextSettings::pixelsPerUnit.
  Rect area;
  // In the glyph atlas.
  Rect uv;
  Color color;
};

// Lays a text out in a rectangle. It remembers the shaping of the last text, so that trying one text at
// many sizes is cheap. Characters are Unicode code points. Main thread only.
class TextGenerator {
 public:
  // The characters [begin, end) of the text without its tags, with the spaces or line feed that end them.
  struct Line {
    int begin, end;
    float left, width;
    float baseline, ascent, descent;
  };

  static constexpr int largestFontSize = 1000;

  void Generate(std::string_view text, const TextSettings& settings);

  // The room that all of the text takes at `fontSize`. What was generated stays as it is.
  Vector2 Measure(std::string_view text, const TextSettings& settings);

  // One for each character that is shown, blank ones included. The rare second glyph of a character comes
  // after all those. They refer to the glyph atlas as it is now.
  std::vector<CharacterQuad> Quads() const;

  // Those that are shown. The first one always is, even when it is too tall.
  const std::vector<Line>& Lines() const { return lines_; }
  int LineCount() const { return lines_.size(); }
  // Of the source, tags included. A line that is too tall for the rectangle does not count.
  int VisibleCharacterCount() const { return visibleCount_; }
  int FontSizeUsed() const { return settings_.fontSize; }

  // The caret before the character at `index`, which is clamped: as tall as its line, and of no width.
  Rect CaretAt(int index) const;
  // The index of the caret nearest to a point.
  int CaretIndexAt(Vector2 point) const;

 private:
  void Shape(std::string_view text, const TextSettings& settings);
  int BestFitSize() const;
  void Truncate();
  void Align();

  struct Shaping {
    std::string text;
    Handle<Font> font;
    bool bold = false;
    bool richText = false;
    std::shared_ptr<const ShapedText> result;
  } last_;

  std::shared_ptr<const ShapedText> shaped_;
  TextSettings settings_;
  std::vector<Line> lines_;
  int visibleCount_ = 0;
};

}  // namespace fenmo
