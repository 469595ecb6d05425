#include "engine/gui/gui_fonts.h"

#include <imgui.h>

#include "base/utf8.h"
#include "engine/text/system_fonts.h"

namespace fenmo {
namespace {

// Glyphs by the number of their cell in the atlas.
using Cells = std::map<int, GlyphBitmap>;

void ReserveGlyph(ImFont* font, int size, char32_t character, Cells& cells) {
  std::shared_ptr<const Typeface> face = SystemFonts::Covering(character, false);
  if (!face) return;
  // A line is as high as the size, so the letters are a little smaller to leave room between lines.
  int pixelsPerEm = size * 7 / 8;
  float baseline = std::round(size * 0.8f);
  for (const ShapedGlyph& shaped : face->Shape({&character, 1}, 0, 1)) {
    GlyphBitmap glyph = face->Draw(shaped.id, pixelsPerEm, false);
    ImVec2 corner(glyph.left, baseline - glyph.bottom - glyph.height);
    // The spare row and column give a blank glyph a cell too.
    int cell = ImGui::GetIO().Fonts->AddCustomRectFontGlyph(
        font, character, glyph.width + 1, glyph.height + 1, std::round(shaped.advance * pixelsPerEm), corner);
    cells[cell] = std::move(glyph);
  }
}

// The library's rows and texture coordinates both run from the top, so neither needs turning.
Picture PaintAtlas(ImFontAtlas& atlas, const Cells& cells) {
  unsigned char* coverage = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
  for (const auto& [number, glyph] : cells) {
    const ImFontAtlasCustomRect& cell = *atlas.GetCustomRectByIndex(number);
    for (int row = 0; row < glyph.height; ++row) {
      std::copy_n(glyph.coverage.begin() + (glyph.height - 1 - row) * glyph.width, glyph.width,
                  coverage + (cell.Y + row) * width + cell.X);
    }
  }

  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x, y).a = *coverage++;
  }
  return picture;
}

}  // namespace

ImFont* GuiFonts::For(int size, std::string_view text) {
  Size& entry = sizes_[size];
  stale_ |= !entry.font;
  for (char32_t character : DecodeUtf8(text)) {
    if (character > U' ' && character <= IM_UNICODE_CODEPOINT_MAX)
      stale_ |= entry.characters.insert(character).second;
  }
  return entry.font;
}

void GuiFonts::Rebuild() {
  stale_ = false;
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  atlas.TexDesiredWidth = 1024;

  Cells cells;
  for (auto& [size, entry] : sizes_) {
    // The library's own font supplies only the mark for a character that no installed font has.
    static constexpr ImWchar questionMark[] = {'?', '?', 0};
    ImFontConfig config;
    config.SizePixels = size;
    config.GlyphRanges = questionMark;
    entry.font = atlas.AddFontDefault(&config);
    for (char32_t character : entry.characters) ReserveGlyph(entry.font, size, character, cells);
  }
  atlas_ = std::make_shared<Texture>(PaintAtlas(atlas, cells));
  atlas.SetTexID(atlas_.get());
}

}  // namespace fenmo
