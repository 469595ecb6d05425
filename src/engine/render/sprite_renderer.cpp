/*
 * Adds a sprite to the draw list as one quad for each material. The quad is kept between frames
 * and rebuilt only when the sprite's bounds, flips or uv differ from those it was built from.
 */
#include "engine/render/sprite_renderer.h"

namespace fenmo {

void SpriteRenderer::DeclareFields(Fields& field) {
  Renderer::DeclareFields(field);
  field("sprite", sprite);
  field("color", color);
  field("flipX", flipX);
  field("flipY", flipY);
}

void SpriteRenderer::Draw(const Camera*, DrawList& list) {
  const Sprite* shown = Shown(sprite);
  if (!shown) return;

  Rect area = shown->Bounds();
  // Mirrors about the pivot, which is the origin here: {-1, 0, 4, 1} becomes {1, 0, -4, 1}, so the
  // left edge at -1 moves to 1 and the right edge from 3 to -3.
  if (flipX) area = {-area.x, area.y, -area.width, area.height};
  if (flipY) area = {area.x, -area.y, area.width, -area.height};
  if (area != area_ || shown->Uv() != uv_) {
    area_ = area;
    uv_ = shown->Uv();
    quad_.Clear();
    quad_.AddQuad(area_, uv_);
  }
  // The item points at the quad and the matrix, so both must stay in place while the list is in
  // use.
  DrawWithEachMaterial({.geometry = &quad_,
                        .toWorld = &GetTransform().LocalToWorld(),
                        .tint = ToColor32(color),
                        .texture = Shown(shown->GetTexture())},
                       list);
}

}  // namespace fenmo
