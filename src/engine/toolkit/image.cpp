/*
 * Builds an image's mesh in the rectangle's local plane. OnPopulateMesh pairs the area to draw
 * with the sprite's part of the texture as a Patch, and hands that on to become nine slices, a
 * plain quad, a radial sweep or a bar. Fractions of the Patch cut area and texture alike, so a
 * partial fill uncovers the picture without squeezing it.
 */
#include "engine/toolkit/image.h"

#include <cmath>

#include "engine/render/shown.h"
#include "engine/toolkit/rects.h"

namespace fenmo {
namespace {

// A part of the texture laid over a part of the local plane.
struct Patch {
  Rect area;
  Rect uv;
  Color32 color;

  Vertex At(Vector2 fraction) const {
    return {Vector3(area.Min() + area.Size() * fraction, 0), color, uv.Min() + uv.Size() * fraction, uv.Min(),
            uv.Max()};
  }
};

float UnitsPerPixel(const Sprite& sprite) { return Sprite::defaultPixelsPerUnit / sprite.PixelsPerUnit(); }

void AddSliced(MeshBuilder& mesh, const Patch& patch, const Sprite& sprite) {
  // Left, bottom, right and top, in the sprite's pixels.
  Vector4 border = sprite.Border();
  Vector2 low(border.x, border.y), high(border.z, border.w);
  // Where the rectangle is too small for both borders they shrink alike.
  Vector2 scale = glm::min(patch.area.Size() / glm::max(low + high, 1.f), UnitsPerPixel(sprite));
  Vector2 texel = patch.uv.Size() / sprite.GetRect().Size();
  auto cuts = [&](const Rect& rect, Vector2 perPixel) {
    return std::array{rect.Min(), rect.Min() + low * perPixel, rect.Max() - high * perPixel, rect.Max()};
  };
  auto cell = [](const std::array<Vector2, 4>& at, int x, int y) {
    return RectBetween({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
  };
  // Two borders of 20 pixels in a width of 30, at one unit a pixel, get a scale of 30 / 40 = 0.75:
  // each takes 15 and the middle column has no width. Each axis shrinks by itself.
  auto areas = cuts(patch.area, scale), uvs = cuts(patch.uv, texel);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (HasArea(cell(areas, x, y))) mesh.AddQuad(cell(areas, x, y), cell(uvs, x, y), patch.color);
    }
  }
}

void AddBar(MeshBuilder& mesh, const Patch& patch, int axis, bool fromFarEnd, float amount) {
  Vector2 from(0), to(1);
  (fromFarEnd ? from : to)[axis] = fromFarEnd ? 1 - amount : amount;
  // The vertices are assigned, not appended, which relies on the mesh being empty. An amount of
  // 0.25 from the far end spans 0.75 to 1.
  mesh.vertices = {patch.At(from), patch.At({from.x, to.y}), patch.At(to), patch.At({to.x, from.y})};
  mesh.CloseQuad();
}

// A fan about the centre, with a triangle for each eighth of a turn so that the corners are kept.
void AddSweep(MeshBuilder& mesh, const Patch& patch, int origin, bool clockwise, float amount) {
  // Origin 0 points down at -90 degrees and each further one turns 90 anticlockwise. Dividing by
  // the larger component moves the point from the circle to the square's edge: an eighth of a turn
  // anticlockwise from the bottom gives (1, -1), the lower right corner.
  auto onEdge = [&](float turns) {
    float angle = ((origin & 3) * 90 - 90 + (clockwise ? -360 : 360) * turns) / degreesPerRadian;
    Vector2 direction(std::cos(angle), std::sin(angle));
    return patch.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // An amount of 0.3 makes three triangles, the last cut short at 0.3 instead of 0.375.
  for (int eighth = 0; eighth < amount * 8; ++eighth) {
    mesh.AddTriangleStream(
        {patch.At(Vector2(0.5f)), onEdge(eighth / 8.f), onEdge(std::min((eighth + 1) / 8.f, amount))});
  }
}

}  // namespace

void Image::SetSprite(const Handle<Sprite>& sprite) {
  if (sprite_ == sprite && !sprite_.IsLost()) return;
  Vector2 formerSize = PreferredSize();
  sprite_ = sprite;
  // The frames of an animation are of one size, and need not trouble the layout.
  PreferredSize() == formerSize ? SetVerticesDirty() : SetAllDirty();
}

Texture* Image::MainTexture() const {
  const Sprite* sprite = Shown(sprite_);
  return sprite ? Shown(sprite->GetTexture()) : nullptr;
}

Vector2 Image::PreferredSize() const {
  if (!sprite_) return {};
  Vector4 border = sprite_->Border();
  Vector2 borders(border.x + border.z, border.y + border.w);
  return (imageType_ == ImageType::Sliced ? borders : sprite_->GetRect().Size()) * UnitsPerPixel(*sprite_);
}

Rect Image::DrawnArea() const {
  Rect rect = GetTransform().LocalRect();
  if (!preserveAspect_ || !sprite_ || imageType_ == ImageType::Sliced) return rect;
  Vector2 native = sprite_->GetRect().Size();
  // A 100 by 50 sprite in a 200 by 200 rectangle is scaled by min(2, 4) = 2 to 200 by 100. It is
  // then laid about the pivot, the local origin, which decides where the spare room falls.
  Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  Vector2 min = -GetTransform().Pivot() * size;
  return RectBetween(min, min + size);
}

void Image::OnPopulateMesh(MeshBuilder& mesh) {
  Patch patch{DrawnArea(), sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1}, ToColor32(GetColor())};
  // Clamped here as well, since a template field reaches fillAmount_ without the setter.
  float amount = imageType_ == ImageType::Filled ? Clamp01(fillAmount_) : 1;
  if (patch.area.width < 0 || patch.area.height < 0 || amount == 0) return;

  if (imageType_ == ImageType::Sliced && sprite_) {
    AddSliced(mesh, patch, *sprite_);
  } else if (amount == 1) {
    mesh.AddQuad(patch.area, patch.uv, patch.color);
  } else if (fillMethod_ == FillMethod::Radial360) {
    AddSweep(mesh, patch, fillOrigin_, fillClockwise_, amount);
  } else {
    AddBar(mesh, patch, fillMethod_ == FillMethod::Vertical, fillOrigin_ == 1, amount);
  }
}

void Image::DeclareFields(Fields& field) {
  Graphic::DeclareFields(field);
  field("sprite", sprite_);
  field("imageType", imageType_);
  field("preserveAspect", preserveAspect_);
  field("fillAmount", fillAmount_);
  field("fillMethod", fillMethod_);
  field("fillOrigin", fillOrigin_);
  field("fillClockwise", fillClockwise_);
}

}  // namespace fenmo
