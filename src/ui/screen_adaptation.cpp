/*
 * Compares the screen's width and height with those of a reference layout and scales objects or
 * cameras to suit. Both canvas fitters go through FitReferenceLayout, which sets the scaler and
 * yields a viewport; FixScreenRatio ignores that viewport, FixScreenRatioShare gives it to
 * cameras.
 */
#include "ui/screen_adaptation.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/canvas_scaler.h"

namespace fenmo {
namespace {

// Returns the part of the screen that the reference layout then takes, as fractions.
Rect FitReferenceLayout(ScreenRates& rates, CanvasScaler* scaler) {
  float rateW = Screen().width / rates.width;
  float rateH = Screen().height / rates.height;
  bool wider = rateW > rateH;
  rates.screenRate = rates.width / rates.height;
  rates.windowRate = wider ? rateH : rateW;
  if (scaler) scaler->SetMatchWidthOrHeight(wider ? 1 : 0);

  // On a 2400 by 1080 screen the rates are 1.25 and 1, so the size is 0.8 by 1 and the part starts
  // at x = 0.1.
  Vector2 size = wider ? Vector2(rateH / rateW, 1) : Vector2(1, rateW / rateH);
  return {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y};
}

}  // namespace

void FixScreenRatio::Scale() { FitReferenceLayout(rates, Owner().GetComponent<CanvasScaler>()); }

void FixScreenRatioShare::Scale() {
  auto* scaler = Owner().GetComponent<CanvasScaler>();
  Rect viewport = FitReferenceLayout(rates, scaler);
  const auto* canvas = Owner().GetComponent<Canvas>();
  if (scaler && canvas && canvas->WorldCamera()) canvas->WorldCamera()->rect = viewport;
  if (auto* camera = Owner().GetComponent<Camera>()) camera->rect = viewport;
}

void UIStretchAdaptater::OnCreate() {
  static const float scale = [] {
    float stretch = (Screen().width * 9.f) / (Screen().height * 16.f);
    // The larger of the ratio and its inverse is at least 1, so a 4:3 screen enlarges too, by
    // 1.33.
    return std::max(stretch, 1 / stretch);
  }();
  GetTransform().SetLocalScale({scale, scale, 1});
}

void GetCanvasSize::OnStart() {
  if (!Ins) Ins = this;
  canvasSizeX = GetTransform().SizeDelta().x;
  canvasSizeY = GetTransform().SizeDelta().y;
}

}  // namespace fenmo
