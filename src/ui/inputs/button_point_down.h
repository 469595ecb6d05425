#pragma once

#include "engine/core/clock.h"
#include "engine/input/handlers.h"
#include "ui/action.h"

namespace fenmo {

// Tells of a press on its object, and at the release for how many real seconds it was held.
class ButtonPointDown final : public Component, public PressHandler {
 public:
  Action<> onPressDown;
  Action<float> onPressUp;

  bool IsPointerDown() const { return pointDown; }

  void OnPointerDown(PointerData&) override {
    pointDown = true;
    m_startTime = Time::Real();
    Raise(onPressDown);
  }

  void OnPointerUp(PointerData&) override {
    pointDown = false;
    Raise(onPressUp, Time::Real() - m_startTime);
  }

 private:
  bool pointDown = false;
  double m_startTime = 0;
};

}  // namespace fenmo
