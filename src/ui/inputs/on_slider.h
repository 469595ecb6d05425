#pragma once

#include "engine/toolkit/slider.h"
#include "ui/action.h"

namespace fenmo {

// Tells when the slider on its object is gripped and let go.
class onSlider final : public Component, public PressHandler {
 public:
  Handle<Slider> controlSlider;
  Action<> onSliderDown;
  Action<> onSliderUp;

  void OnStart() override {
    LogInfo("Util.Onslider");
    controlSlider = Owner().GetComponent<Slider>();
  }

  void OnPointerDown(PointerData&) override {
    Raise(onSliderDown);
    LogInfo("Util.Onslider Down  ");
  }

  void OnPointerUp(PointerData&) override {
    Raise(onSliderUp);
    LogInfo("Util.Onslider Up  ");
  }
};

}  // namespace fenmo
