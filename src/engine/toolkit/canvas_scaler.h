#pragma once

#include "engine/toolkit/ui_behaviour.h"

namespace fenmo {

// Scales the root canvas on its object with the screen, so that one layout serves every size.
class CanvasScaler final : public UiBehaviour {
 public:
  // The screen size that the layout was made for.
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 size);
  // At 0 the canvas keeps the reference width, at 1 the reference height.
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match);

  // Pixels to a canvas unit.
  float ScaleFor(Vector2 viewSize) const;

  void DeclareFields(Fields& field) override;
  void OnEnable() override { Refit(); }

 private:
  void Refit();

  Vector2 referenceResolution_{1920, 1080};
  float matchWidthOrHeight_ = 0;
};

}  // namespace fenmo
