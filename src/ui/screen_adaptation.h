#pragma once

#include "engine/scene/scene_object.h"

// Components that fit a layout made for 1920 by 1080 to the device's screen. Each does its work once.
namespace fenmo {

// The statics of a canvas fitter, of which each fitter class has a set of its own.
struct ScreenRates {
  // The factor at which the reference layout just fits inside the screen.
  float windowRate = 1;
  float screenRate = 1;
  float width = 1920;
  float height = 1080;
};

// Has the canvas scaler on its object keep the whole reference layout in view.
class FixScreenRatio final : public Component {
 public:
  static inline ScreenRates rates;

  void Scale();
  void OnCreate() override { Scale(); }
};

// Also narrows the cameras to the reference proportions, which leaves bars at two sides of the screen.
class FixScreenRatioShare final : public Component {
 public:
  static inline ScreenRates rates;

  void Scale();
  void OnStart() override { Scale(); }
};

// Enlarges its object until a 16:9 picture covers the screen, as that was when the first one was created.
class UIStretchAdaptater final : public Component {
 public:
  void OnCreate() override;
};

// Tells the scripts how large the canvas on its object was at its start.
class GetCanvasSize final : public Component {
 public:
  // The first to start, for as long as it lasts.
  static inline Handle<GetCanvasSize> Ins;

  float canvasSizeX = 0;
  float canvasSizeY = 0;

  void OnStart() override;
};

}  // namespace fenmo
