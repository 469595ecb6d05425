/*
 * Opens a font face with FreeType, shapes text with HarfBuzz and draws glyphs into coverage
 * bitmaps. Both public constructors open the face and hand the error code to `Adopt`, which
 * rejects unusable fonts and builds the HarfBuzz font on the same face. `Shape` returns glyph ids
 * with lengths in ems, and `Draw` takes such an id with a pixel size.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>

#include <algorithm>

#include "base/error.h"

namespace fenmo {
namespace {

std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
  static const std::shared_ptr<FT_LibraryRec_> shared = [] {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw Error("the font library could not start");
    return std::shared_ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
  }();
  return shared;
}

uint32_t lastSerial = 0;

constexpr hb_feature_t Without(hb_tag_t feature) { return {feature, 0, 0, ~0u}; }

// Effects and carets count on each letter keeping a glyph of its own.
constexpr hb_feature_t noLigatures[] = {Without(HB_TAG('l', 'i', 'g', 'a')),
                                        Without(HB_TAG('c', 'l', 'i', 'g'))};

}  // namespace

// The public constructors delegate to this one, so when they throw, the destructor still runs and
// releases what was opened.
Typeface::Typeface() : library_(SharedLibrary()), serial_(++lastSerial) {}

Typeface::Typeface(Bytes content) : Typeface() {
  content_ = std::move(content);
  // FreeType reads these bytes in place, so `content_` must stay unchanged for as long as the face
  // is open.
  auto* bytes = reinterpret_cast<const FT_Byte*>(content_.data());
  Adopt(FT_New_Memory_Face(library_.get(), bytes, content_.size(), 0, &face_));
}

Typeface::Typeface(const std::string& path, int faceIndex) : Typeface() {
  Adopt(FT_New_Face(library_.get(), path.c_str(), faceIndex, &face_));
}

void Typeface::Adopt(int openError) {
  // The error is tested first, because there is no face to look at after a failed open.
  // `units_per_EM` is a divisor in the methods below and must not be 0.
  if (openError || !FT_IS_SCALABLE(face_) || !FT_IS_SFNT(face_) || face_->units_per_EM == 0) {
    throw Error("not a TrueType or OpenType font");
  }
  hb_face_t* tables = hb_ft_face_create_referenced(face_);
  shaper_ = hb_font_create(tables);
  hb_face_destroy(tables);
  // Makes one HarfBuzz unit one font unit, so dividing by `units_per_EM` gives ems: 1024 of 2048
  // is 0.5. The pixel size that `Draw` sets plays no part in it.
  hb_font_set_scale(shaper_, face_->units_per_EM, face_->units_per_EM);
}

Typeface::~Typeface() {
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

float Typeface::Ascent() const { return static_cast<float>(face_->ascender) / face_->units_per_EM; }
float Typeface::Descent() const { return static_cast<float>(-face_->descender) / face_->units_per_EM; }
// Index 0 is the glyph for missing characters.
bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }
bool Typeface::IsBold() const { return face_->style_flags & FT_STYLE_FLAG_BOLD; }

std::vector<ShapedGlyph> Typeface::Shape(std::span<const char32_t> text, size_t begin, size_t end) const {
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owner(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_t* buffer = owner.get();
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  // The whole text goes in, so that the characters around [begin, end) serve as context. Clusters
  // come back as indexes into `text`, not counted from `begin`.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), begin,
                      end - begin);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Fills in only what is still unset, such as the script, and so keeps the direction given above.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper_, buffer, noLigatures, std::size(noLigatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  float em = face_->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                      Vector2(places[i].x_offset, places[i].y_offset) / em});
  }
  return glyphs;
}

GlyphBitmap Typeface::Draw(uint32_t glyph, int pixelsPerEm, bool thicken) const {
  FT_GlyphSlot slot = face_->glyph;
  if (FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm)) return {};
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return {};
  if (thicken) {
    // In 1/64 of a pixel: 24 pixels an em give 64, which is one pixel in width and half a pixel in
    // height.
    auto strength = static_cast<FT_Pos>(thickening * pixelsPerEm * 64);
    FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

  int width = slot->bitmap.width;
  int height = slot->bitmap.rows;
  GlyphBitmap bitmap{width, height, slot->bitmap_left, slot->bitmap_top - height};
  // With a positive pitch FreeType's rows run from the top, so they are copied backwards. The
  // pitch may exceed the width, hence row by row.
  for (int row = height - 1; row >= 0 && width > 0; --row) {
    const uint8_t* pixels = slot->bitmap.buffer + row * slot->bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + width);
  }
  return bitmap;
}

}  // namespace fenmo
