#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace fenmo {

// Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
  uint32_t id;
  // The first character of the cluster that it belongs to.
  size_t character;
  float advance;
  Vector2 offset;
};

// How much of each pixel a glyph covers, bottom row first.
struct GlyphBitmap {
  int width = 0, height = 0;
  // From the pen to the bottom-left corner.
  int left = 0, bottom = 0;
  std::vector<uint8_t> coverage;
};

// One face of a font file: it picks, places and draws glyphs. Main thread only.
class Typeface {
 public:
  // Both raise an Error for anything but an outline font.
  explicit Typeface(Bytes content);
  Typeface(const std::string& path, int faceIndex);
  ~Typeface();

  // Never reused, unlike an address.
  uint32_t Serial() const { return serial_; }

  // In ems; the descent is positive.
  float Ascent() const;
  float Descent() const;

  bool Has(char32_t character) const;
  bool IsBold() const;

  // Shapes text[begin, end), which is of one script, left to right and without optional ligatures.
  std::vector<ShapedGlyph> Shape(std::span<const char32_t> text, size_t begin, size_t end) const;

  // Empty for a blank or damaged glyph.
  GlyphBitmap Draw(uint32_t glyph, int pixelsPerEm, bool thicken) const;

  // How much wider thickening makes a glyph, in ems.
  static constexpr float thickening = 1.f / 24;

 private:
  Typeface();
  void Adopt(int openError);

  // Shared, because an asset may outlast the statics.
  std::shared_ptr<FT_LibraryRec_> library_;
  Bytes content_;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  uint32_t serial_;
};

}  // namespace fenmo
