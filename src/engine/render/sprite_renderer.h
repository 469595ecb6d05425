#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace fenmo {

// Draws a sprite in its object's XY plane, with the pivot at the object's position.
class SpriteRenderer final : public Renderer {
 public:
  Handle<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;

  void DeclareFields(Fields& field) override;
  void Draw(const Camera* camera, DrawList& list) override;

 private:
  Geometry quad_;
  // What the quad was built from.
  Rect area_;
  Rect uv_;
};

}  // namespace fenmo
