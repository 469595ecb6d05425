/*
 * Draws glyphs into one shared texture on demand and remembers where each lies. New glyphs are
 * packed from left to right on shelves, stacked from y = 0 upwards. When none has room, full_ is
 * set and the glyph is stored blank, until MakeRoom clears the texture, shelves and table
 * together.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

constexpr int firstSide = 512;
constexpr int largestSide = 4096;
// Filling up again within this many frames shows that the atlas is too small, not merely cluttered.
constexpr int hastyFrames = 300;

// Clear pixels around each glyph give its edges something to blend with when it is scaled or turned.
constexpr int margin = 1;
constexpr int shelfStep = 8;
constexpr Color32 clear = {255, 255, 255, 0};

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture>(firstSide, firstSide, clear)) {
  texture_->SetName("glyph atlas");
}

// The key holds the face's serial number from bit 32 up, the glyph in bits 16 to 31, the size in
// bits 1 to 15 and the thickening in bit 0. The returned reference lasts until MakeRoom empties
// the table.
const AtlasGlyph& GlyphAtlas::Find(const Typeface& face, uint32_t glyph, int pixelsPerEm, bool thickened) {
  // A font has at most 65,536 glyphs.
  uint64_t key = uint64_t{face.Serial()} << 32 | glyph << 16 | pixelsPerEm << 1 | thickened;
  auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) entry->second = Add(face.Draw(glyph, pixelsPerEm, thickened));
  return entry->second;
}

AtlasGlyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  // A glyph with nothing to draw takes no room and does not count as a full atlas.
  if (bitmap.coverage.empty()) return {};
  int width = bitmap.width + 2 * margin, height = bitmap.height + 2 * margin;
  Shelf* shelf = ShelfFor(width, height);
  full_ |= !shelf;
  if (!shelf) return {};

  Picture patch(width, height, clear);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x)
      patch.At(x + margin, y + margin).a = bitmap.coverage[y * bitmap.width + x];
  }
  int x = std::exchange(shelf->used, shelf->used + width);
  texture_->Paste(patch, x, shelf->y);

  // The uv is a fraction of the present side, so one handed out earlier is wrong once the atlas
  // has grown.
  float side = texture_->Width();
  Vector2 corner(bitmap.left - margin, bitmap.bottom - margin), size(width, height);
  return {{corner.x, corner.y, size.x, size.y}, {x / side, shelf->y / side, size.x / side, size.y / side}};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  int side = texture_->Width();
  // Rounds up to a multiple of shelfStep, so that similar heights share a shelf: 17 becomes (17 +
  // 7) / 8 * 8 = 24.
  height = (height + shelfStep - 1) / shelfStep * shelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= side) return &shelf;
  }
  int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  // The pointer holds only until another shelf is added, which may move the vector's contents.
  return y + height <= side && width <= side ? &shelves_.emplace_back(Shelf{y, height, 0}) : nullptr;
}

bool GlyphAtlas::MakeRoom() {
  if (!std::exchange(full_, false)) return false;
  int side = texture_->Width();
  int64_t framesLasted = Time::FrameCount() - std::exchange(emptiedInFrame_, Time::FrameCount());
  if (side == largestSide && framesLasted == 0) {
    LogError("the texts on screen need more glyphs than the atlas holds: use fewer or smaller font sizes");
    return false;
  }
  // A side of 512 that fills up after 40 frames becomes 1024; after 900 frames it is merely
  // emptied.
  if (side < largestSide && framesLasted < hastyFrames) side *= 2;
  texture_->SetPixels(Picture(side, side, clear));
  shelves_.clear();
  glyphs_.clear();
  return true;
}

}  // namespace fenmo
