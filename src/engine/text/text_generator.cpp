/*
 * Turns a string into placed lines and glyph quads. `Generate` shapes the text, settles the font
 * size, breaks lines that hang down from the origin, drops those that do not fit and only then
 * moves the rest into the rectangle. `Quads`, `CaretAt` and `CaretIndexAt` read that stored
 * result. Shaped lengths are in ems, so `SizedText` can lay one shaped text out at any size, which
 * the best-fit search relies on.
 */
#include "engine/text/text_generator.h"

#include <glm/common.hpp>

#include <algorithm>

#include "base/numbers.h"
#include "engine/text/glyph_atlas.h"

namespace fenmo {
namespace {

using Line = TextGenerator::Line;

// A text that was given exactly the room it asked for must fit in it, whatever the rounding.
constexpr float tolerance = 0.01f;

bool IsBlank(char32_t character) {
  return character == ' ' || character == '\t' || character == '\r' || character == '\n' ||
         character == U'\u3000';
}

// A shaped text at one font size.
struct SizedText {
  const ShapedText& text;
  int fontSize;

  int Length() const { return text.characters.size(); }
  char32_t At(int index) const { return text.styled.characters[index]; }
  float Advance(int index) const { return text.characters[index].advance * Size(index); }
  float Size(int index) const {
    // The index may be the text's length: an empty last line takes its height from the base size.
    int size = index < Length() ? text.styled.styles[index].size.value_or(fontSize) : fontSize;
    return std::clamp(size, 1, TextGenerator::largestFontSize);
  }

  // Blanks hang over the edge rather than begin the next line.
  int LineEnd(int begin, float room) const {
    // The latest places where a break is allowed; `cluster` serves only when no later word has
    // begun on the line. With advances of 10 and room for 25, "ab cd" passes the edge at the
    // blank, which may hang, and then at "c", where `word` is 3, so the line is [0, 3). A break
    // must lie past `begin`, or `Lines` would never move on.
    int word = begin, cluster = begin;
    float width = 0;
    for (int i = begin; i < Length(); ++i) {
      if (At(i) == '\n') return i + 1;
      if (text.characters[i].startsWord) word = i;
      if (text.characters[i].startsCluster) cluster = i;
      width += Advance(i);
      if (width > room + tolerance && !IsBlank(At(i)) && cluster > begin)
        return word > begin ? word : cluster;
    }
    return Length();
  }

  Line MeasureLine(int begin, int end) const {
    // Only a line broken for lack of room leaves its trailing blanks out of the width; the last
    // line and one ended by a line feed count theirs.
    bool wrapped = end < Length() && At(end - 1) != '\n';
    float size = Size(begin), pen = 0, width = 0;
    for (int i = begin; i < end; ++i) {
      size = std::max(size, Size(i));
      pen += Advance(i);
      if (!wrapped || !IsBlank(At(i))) width = pen;
    }
    return {.begin = begin,
            .end = end,
            .width = width,
            .ascent = text.ascent * size,
            .descent = text.descent * size};
  }

  // At least one, hanging down from the origin.
  std::vector<Line> Lines(const TextSettings& settings) const {
    float room = settings.horizontalOverflow == HorizontalOverflow::Wrap ? settings.rect.width : INFINITY;
    std::vector<Line> lines;
    for (int begin = 0;;) {
      Line line = MeasureLine(begin, LineEnd(begin, room));
      line.baseline =
          lines.empty() ? -line.ascent
                        : lines.back().baseline - (lines.back().descent + line.ascent) * settings.lineSpacing;
      lines.push_back(line);
      // A text that ends in a line feed gets one more, empty line: "a" and a line feed give [0, 2)
      // and [2, 2).
      if (line.end == Length() && (line.end == begin || At(line.end - 1) != '\n')) return lines;
      begin = line.end;
    }
  }
};

// How far the line's bottom lies below zero: a baseline of -18 and a descent of 2 give 20.
float Depth(const Line& line) { return line.descent - line.baseline; }

Vector2 Extent(const std::vector<Line>& lines) {
  return {std::ranges::max(lines, {}, &Line::width).width, Depth(lines.back())};
}

CharacterQuad GlyphQuad(const ShapedText::Glyph& glyph, Vector2 pen, float pixelsPerEm, Color color) {
  // Drawn at its own size a glyph lies on whole pixels; a huge or tiny one is scaled from another size.
  int wanted = Saturate<int>(pixelsPerEm + 0.5f);
  // Outside the atlas's range the nearest limit is drawn and stretched: twice the largest size
  // gets a scale of 2.
  int drawn = std::clamp(wanted, GlyphAtlas::smallestGlyph, GlyphAtlas::largestGlyph);
  float scale = drawn == wanted ? 1 : pixelsPerEm / drawn;
  const AtlasGlyph& found = GlyphAtlas::Shared().Find(*glyph.face, glyph.id, drawn, glyph.thickened);

  Vector2 origin = pen + glyph.offset * pixelsPerEm;
  if (drawn == wanted) origin = glm::floor(origin + 0.5f);
  Vector2 corner = origin + found.bounds.Min() * scale, size = found.bounds.Size() * scale;
  return {{corner.x, corner.y, size.x, size.y}, found.uv, color};
}

}  // namespace

void TextGenerator::Generate(std::string_view text, const TextSettings& settings) {
  Shape(text, settings);
  // Shared, so a later `Measure` of another text can replace `last_` without touching what was
  // generated.
  shaped_ = last_.result;
  settings_ = settings;
  if (settings.bestFit) settings_.fontSize = BestFitSize();
  lines_ = SizedText{*shaped_, settings_.fontSize}.Lines(settings_);
  // Must come before `Align`, which places the block by the depth of the last line that is left.
  Truncate();
  Align();
}

Vector2 TextGenerator::Measure(std::string_view text, const TextSettings& settings) {
  Shape(text, settings);
  return Extent(SizedText{*last_.result, settings.fontSize}.Lines(settings));
}

void TextGenerator::Shape(std::string_view text, const TextSettings& settings) {
  Handle<Font> font = settings.font ? settings.font : Font::Default();
  if (last_.result && last_.text == text && last_.font == font && last_.bold == settings.bold &&
      last_.richText == settings.richText) {
    return;
  }
  ShapedText shaped = ShapeText(settings.richText ? ReadMarkup(text) : PlainText(text), *font, settings.bold);
  last_ = {std::string(text), font, settings.bold, settings.richText,
           std::make_shared<ShapedText>(std::move(shaped))};
}

int TextGenerator::BestFitSize() const {
  int low = std::clamp(settings_.minSize, 1, largestFontSize);
  int high = std::clamp(settings_.maxSize, low, largestFontSize);
  while (low < high) {
    // Rounds up, or with `low` 10 and `high` 11 the middle would be 10 again and the loop would
    // not end. When no size fits, the clamped `minSize` remains.
    int size = (low + high + 1) / 2;
    Vector2 excess = Extent(SizedText{*shaped_, size}.Lines(settings_)) - settings_.rect.Size();
    if (excess.x <= tolerance && excess.y <= tolerance) {
      low = size;
    } else {
      high = size - 1;
    }
  }
  return low;
}

void TextGenerator::Truncate() {
  auto cut = std::ranges::find_if(lines_, [this](const Line& line) {
    return settings_.verticalOverflow == VerticalOverflow::Truncate &&
           Depth(line) > settings_.rect.height + tolerance;
  });
  // Read before the erase, which invalidates `cut`. `sourceIndexes` needs an entry past the last
  // character, since `end` may be the text's length.
  visibleCount_ = shaped_->styled.sourceIndexes[cut == lines_.end() ? lines_.back().end : cut->begin];
  lines_.erase(std::max(cut, lines_.begin() + 1), lines_.end());
}

void TextGenerator::Align() {
  int anchor = std::clamp(static_cast<int>(settings_.alignment), 0, 8);
  // MiddleRight is 5, so column 2 and row 1: all the spare width goes to the left of a line, and
  // half the spare height above the block.
  int column = anchor % 3, row = anchor / 3;
  const Rect& rect = settings_.rect;
  // Taken before the loop, because `Depth` reads the baselines that the loop moves.
  float top = rect.Max().y - (rect.height - Depth(lines_.back())) * row / 2;
  for (Line& line : lines_) {
    line.left = rect.x + (rect.width - line.width) * column / 2;
    line.baseline += top;
  }
}

std::vector<CharacterQuad> TextGenerator::Quads() const {
  if (!shaped_) return {};
  SizedText sized{*shaped_, settings_.fontSize};
  std::vector<CharacterQuad> quads(lines_.back().end);
  auto glyph = shaped_->glyphs.begin();
  for (const Line& line : lines_) {
    float x = line.left;
    for (int i = line.begin; i < line.end; x += sized.Advance(i++)) {
      Vector2 pen = Vector2(x, line.baseline) * settings_.pixelsPerUnit;
      Color color = settings_.color;
      if (auto marked = shaped_->styled.styles[i].color)
        color = {marked->r, marked->g, marked->b, marked->a * color.a};

      quads[i] = {{std::round(pen.x), std::round(pen.y), 0, 0}, {}, color};
      // Glyphs have to be in the order of their characters, as this walk never goes back. A
      // character without a glyph keeps its empty quad, and further glyphs of one character go
      // behind the slots for all characters.
      for (bool first = true; glyph != shaped_->glyphs.end() && std::cmp_equal(glyph->character, i);
           ++glyph) {
        CharacterQuad& quad = std::exchange(first, false) ? quads[i] : quads.emplace_back();
        quad = GlyphQuad(*glyph, pen, sized.Size(i) * settings_.pixelsPerUnit, color);
      }
    }
  }
  return quads;
}

Rect TextGenerator::CaretAt(int index) const {
  if (!shaped_) return {};
  // The last line is left out of the search and so takes every index that no earlier line holds. A
  // negative index stops at the first line's left edge.
  auto line =
      std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& each) { return index < each.end; });
  SizedText sized{*shaped_, settings_.fontSize};
  float x = line->left;
  for (int i = line->begin; i < std::min(index, line->end); ++i) x += sized.Advance(i);
  return {x, line->baseline - line->descent, 0, line->ascent + line->descent};
}

int TextGenerator::CaretIndexAt(Vector2 point) const {
  if (!shaped_) return 0;
  auto last = lines_.end() - 1;
  // `-Depth` is the height of a line's bottom, so a point above the text falls to the first line
  // and one below it to the last.
  auto line = std::find_if(lines_.begin(), last, [&](const Line& each) { return point.y >= -Depth(each); });
  SizedText sized{*shaped_, settings_.fontSize};
  // The place after a line's last character is the beginning of the next line.
  int end = line == last ? line->end : line->end - 1;
  float x = line->left;
  for (int i = line->begin; i < end; x += sized.Advance(i++)) {
    // The caret goes before a character when the point is left of its middle: with advances of 10
    // from 0, an x of 14 gives 1.
    if (shaped_->characters[i].startsCluster && point.x < x + sized.Advance(i) / 2) return i;
  }
  return end;
}

}  // namespace fenmo
