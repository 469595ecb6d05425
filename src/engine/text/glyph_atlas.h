#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace fenmo {

struct AtlasGlyph {
  // In pixels from the pen. Empty for a blank glyph.
  Rect bounds;
  Rect uv;
};

// The one texture that holds the glyphs of every font and size, so that any texts can share a draw call.
// Nothing is evicted singly: when it is full it starts afresh, and the texts on screen fill it again with
// what they still need. Main thread only.
class GlyphAtlas {
 public:
  // The sizes it takes, in pixels to the em.
  static constexpr int smallestGlyph = 4;
  static constexpr int largestGlyph = 256;

  static GlyphAtlas& Shared();

  // Draws the glyph on first use. One that finds no room is blank until MakeRoom.
  const AtlasGlyph& Find(const Typeface& face, uint32_t glyph, int pixelsPerEm, bool thickened);

  // Empties the atlas if a glyph has found no room. True then: every text must be generated again.
  bool MakeRoom();

  Texture& GetTexture() const { return *texture_; }

 private:
  // A row of glyphs of about one height.
  struct Shelf {
    int y, height, used;
  };

  GlyphAtlas();
  AtlasGlyph Add(const GlyphBitmap& bitmap);
  Shelf* ShelfFor(int width, int height);

  std::shared_ptr<Texture> texture_;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  bool full_ = false;
  int64_t emptiedInFrame_ = 0;
};

}  // namespace fenmo
