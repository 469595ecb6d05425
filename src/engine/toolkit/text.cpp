/*
 * Turns a string and its style into one quad per character. Settings are put together afresh from
 * the style, transform and canvas whenever the text is measured or its mesh rebuilt. The generator
 * lays the glyphs out in pixels; the quads are then shifted onto the screen's pixel grid and
 * divided back into canvas units. Generating must come before the quads are read, since both go
 * through the one generator.
 */
#include "engine/toolkit/text.h"

#include <glm/common.hpp>

#include "engine/text/glyph_atlas.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/rects.h"

namespace fenmo {

void Text::RedrawAllUnder(SceneObject& top) {
  for (Text* text : top.GetComponentsInChildren<Text>()) text->SetVerticesDirty();
}

Handle<Font> Text::GetFont() const {
  if (Font* font = Shown(style_.font)) return font;
  return fontFamily_.empty() ? Font::Default() : Font::OfFamily(fontFamily_);
}

TextSettings Text::GenerationSettings() const {
  TextSettings settings = style_;
  // From here the copy departs from style_: the font is the resolved one, perhaps a fallback, and
  // the rest follows the present transform and canvas.
  settings.font = GetFont();
  settings.color = GetColor();
  settings.rect = GetTransform().LocalRect();
  settings.pixelsPerUnit = PixelsPerUnit();
  return settings;
}

Texture* Text::MainTexture() const {
  if (style_.font.IsLost()) ReportUnloadedInUse(*style_.font.Remains());
  return &GlyphAtlas::Shared().GetTexture();
}

float Text::PreferredWidth() const {
  TextSettings settings = GenerationSettings();
  // Set on the copy alone, so that the rectangle's present width does not hold the measure back
  // and the text keeps its own mode.
  settings.horizontalOverflow = HorizontalOverflow::Overflow;
  return generator_.Measure(text_, settings).x;
}

float Text::PreferredHeight() const { return generator_.Measure(text_, GenerationSettings()).y; }

void Text::OnPopulateMesh(MeshBuilder& mesh) {
  generator_.Generate(text_, GenerationSettings());
  AddGeneratedQuads(mesh);
}

void Text::AddGeneratedQuads(MeshBuilder& mesh) const {
  float pixelsPerUnit = PixelsPerUnit();
  Vector2 offset = OffsetToPixelGrid();
  for (const CharacterQuad& quad : generator_.Quads()) {
    Rect area =
        RectBetween((quad.area.Min() + offset) / pixelsPerUnit, (quad.area.Max() + offset) / pixelsPerUnit);
    mesh.AddQuad(area, quad.uv, ToColor32(quad.color));
  }
}

float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->ScaleFactor() : 1;
}

// The glyphs lie whole pixels from the pivot, so they are sharp when the pivot is on the grid.
Vector2 Text::OffsetToPixelGrid() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return {};
  Vector2 pivot = WorldToScreenPoint(canvas->WorldCamera(), GetTransform().Position());
  // At most half a pixel each way: a pivot at 10.3 gives -0.3, which lands it on 10.
  return glm::round(pivot) - pivot;
}

void Text::DeclareFields(Fields& field) {
  Graphic::DeclareFields(field);
  field("text", text_);
  field("font", style_.font);
  field("fontFamily", fontFamily_);
  field("fontSize", style_.fontSize);
  field("bold", style_.bold);
  field("richText", style_.richText);
  field("lineSpacing", style_.lineSpacing);
  field("alignment", style_.alignment);
  field("horizontalOverflow", style_.horizontalOverflow);
  field("verticalOverflow", style_.verticalOverflow);
  field("bestFit", style_.bestFit);
  field("minSize", style_.minSize);
  field("maxSize", style_.maxSize);
}

}  // namespace fenmo
