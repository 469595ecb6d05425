/*
 * Makes sprites from a JSON description or straight from a picture, and works out their texture
 * fractions and world size. Load fills a SpriteFile by either route, so both share its defaults
 * and end in the same constructor, which checks the numbers and throws on bad ones.
 */
#include "engine/render/sprite.h"

#include "base/error.h"
#include "base/files.h"

namespace fenmo {
namespace {

struct SpriteFile {
  Handle<Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = Sprite::defaultPixelsPerUnit;
  Vector4 border;

  void DeclareFields(Fields& field) {
    field("texture", texture);
    field("rect", rect);
    field("pivot", pivot);
    field("pixelsPerUnit", pixelsPerUnit);
    field("border", border);
  }
};

Rect WholeOf(const Texture& texture) { return {0, 0, texture.Size().x, texture.Size().y}; }

}  // namespace

Sprite::Sprite(const Handle<Texture>& texture) : Sprite(texture, WholeOf(*texture), {0.5f, 0.5f}) {}

Sprite::Sprite(Handle<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
  // Written as a negated test so that NaN, which fails each comparison, is refused too.
  if (!(rect.width > 0 && rect.height > 0 && pixelsPerUnit > 0)) {
    throw Error("a sprite's width, height and pixels per unit must be above 0");
  }
  // The parameter has been moved from by now, so the member is read instead. A rectangle at x 32,
  // 64 wide, in a texture 128 wide gives a uv x of 0.25 and a width of 0.5.
  Vector2 size = texture_->Size();
  uv_ = {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
  SetName(texture_->Name());
}

std::shared_ptr<Sprite> Sprite::Load(AssetFile& file) {
  SpriteFile described;
  if (ToLower(file.Path()).ends_with(".sprite.json")) {
    LoadValue(described, file.ParseJson(), file);
    if (!described.texture) file.ParseJson().Fail("\"texture\" must name a picture");
  } else {
    // Through the bundle, so that the sprite shares the texture that the same file gives.
    std::string name = fs::path(file.Path()).filename();
    LoadValue(described.texture, Json::Parse(QuoteJson(name), file.Path()), file);
  }
  // A rectangle left out of the file still equals the default one, which stands for the whole
  // texture.
  if (described.rect == Rect()) described.rect = WholeOf(*described.texture);
  return std::make_shared<Sprite>(described.texture, described.rect, described.pivot, described.pixelsPerUnit,
                                  described.border);
}

std::shared_ptr<Sprite> Sprite::MakePlaceholder() {
  return std::make_shared<Sprite>(Texture::MakePlaceholder());
}

// A rectangle of 200 by 100 pixels at 100 pixels per unit, with a centred pivot, gives {-1, -0.5,
// 2, 1}.
Rect Sprite::Bounds() const {
  Vector2 size = rect_.Size() / pixelsPerUnit_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace fenmo
