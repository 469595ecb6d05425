#pragma once

#include "engine/render/texture.h"

namespace fenmo {

// A rectangle of a texture. Any picture file loads as a sprite of the whole picture; a ".sprite.json"
// file gives the fields below. It never changes once made. Main thread only.
class Sprite final : public Asset {
 public:
  static constexpr float defaultPixelsPerUnit = 100;

  // The whole texture, with the pivot at its centre.
  explicit Sprite(const Handle<Texture>& texture);
  Sprite(Handle<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = defaultPixelsPerUnit,
         Vector4 border = {});

  static std::shared_ptr<Sprite> Load(AssetFile& file);
  static std::shared_ptr<Sprite> MakePlaceholder();

  const Handle<Texture>& GetTexture() const { return texture_; }
  // In the texture's pixels.
  Rect GetRect() const { return rect_; }
  // The same as fractions of the texture.
  Rect Uv() const { return uv_; }
  // A fraction of the rectangle.
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // The pixels that slicing leaves unstretched: left, bottom, right, top.
  Vector4 Border() const { return border_; }

  // In world units, with the pivot at the origin.
  Rect Bounds() const;

 private:
  Handle<Texture> texture_;
  Rect rect_;
  Rect uv_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace fenmo
