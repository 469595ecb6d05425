#pragma once

#include "engine/input/handlers.h"
#include "ui/action.h"

namespace fenmo {

// Reports one swipe for each press that travels more than a twentieth of the screen's width, with
// whether it went to the right. It takes the drags and hovers of its object without further use for them.
class MyDrag final : public Component, public PressHandler, public DragHandler, public HoverHandler {
 public:
  void setFunc(Action<bool> function) { func = std::move(function); }
  void ToAddFingerAction();

  void OnPointerDown(PointerData&) override;
  void OnDrag(PointerData&) override;
  void OnPointerUp(PointerData&) override { fingerTouchState = state_null; }

  void OnCreate() override;
  // It would not hear of the release.
  void OnDisable() override { fingerTouchState = state_null; }

 private:
  // Idle, pressed, reported.
  enum State { state_null, state_touch, state_add };

  // In pixels.
  float fingerActionSensitivity = 0;
  Vector2 fingerBegin;
  Vector2 fingerSegment;
  State fingerTouchState = state_null;
  Action<bool> func;
};

}  // namespace fenmo
