#pragma once

#include "engine/render/sprite.h"
#include "engine/toolkit/graphic.h"

namespace fenmo {

// Sliced leaves the sprite's border unstretched; Filled shows a part of it, as a gauge does.
enum class ImageType { Simple, Sliced, Filled };
FENMO_ENUM_NAMES(ImageType, Simple, Sliced, Filled)

enum class FillMethod { Horizontal, Vertical, Radial360 };
FENMO_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

// Shows a sprite, or without one its plain colour. A sprite's pixel is a canvas unit when the sprite has
// the default pixels per unit.
class Image : public Graphic {
 public:
  const Handle<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(const Handle<Sprite>& sprite);
  ImageType GetImageType() const { return imageType_; }
  void SetImageType(ImageType type) { ChangeContent(imageType_, type); }
  // Unless sliced: keeps the sprite's proportions within the rectangle.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { Change(fillOrigin_, origin); }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }

  Texture* MainTexture() const override;
  // The sprite's size, or only its border's when sliced.
  float PreferredWidth() const override { return PreferredSize().x; }
  float PreferredHeight() const override { return PreferredSize().y; }
  void OnPopulateMesh(MeshBuilder& mesh) override;
  void DeclareFields(Fields& field) override;

 private:
  Vector2 PreferredSize() const;
  Rect DrawnArea() const;

  Handle<Sprite> sprite_;
  ImageType imageType_ = ImageType::Simple;
  bool preserveAspect_ = false;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace fenmo
