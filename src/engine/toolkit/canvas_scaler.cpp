/*
 * Works out how many screen pixels a canvas unit takes from the view's size, and refits the canvas
 * on the same object when a setter is called.
 */
#include "engine/toolkit/canvas_scaler.h"

#include <cmath>

#include "engine/toolkit/canvas.h"

namespace fenmo {

void CanvasScaler::SetReferenceResolution(Vector2 size) {
  referenceResolution_ = size;
  Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = match;
  Refit();
}

// A geometric mean: halfway, twice the width and half the height cancel out.
float CanvasScaler::ScaleFor(Vector2 viewSize) const {
  // For a reference of 800 by 600 and a view of 1600 by 600 the ratios are 2 and 1: a match of 0
  // gives 2, 1 gives 1 and 0.5 about 1.41.
  Vector2 ratio = viewSize / referenceResolution_;
  float match = Clamp01(matchWidthOrHeight_);
  float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  // A zero reference or view ends up here as 0, infinity or NaN, and `FitToView` divides by the
  // result.
  return std::isnormal(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::DeclareFields(Fields& field) {
  field("referenceResolution", referenceResolution_);
  field("matchWidthOrHeight", matchWidthOrHeight_);
}

void CanvasScaler::Refit() {
  if (auto* canvas = Owner().GetComponent<Canvas>()) canvas->FitToView();
}

}  // namespace fenmo
