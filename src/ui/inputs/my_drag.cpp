#include "ui/inputs/my_drag.h"

#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace fenmo {

void MyDrag::OnCreate() { fingerActionSensitivity = Screen().width * 0.05; }

void MyDrag::OnPointerDown(PointerData&) {
  if (fingerTouchState != state_null) return;
  fingerTouchState = state_touch;
  fingerBegin = Input::PointerPosition();
}

void MyDrag::OnDrag(PointerData&) {
  if (fingerTouchState != state_touch) return;
  fingerSegment = Input::PointerPosition() - fingerBegin;
  if (glm::length(fingerSegment) > fingerActionSensitivity) ToAddFingerAction();
}

void MyDrag::ToAddFingerAction() {
  fingerTouchState = state_add;
  Raise(func, fingerSegment.x > 0);
}

}  // namespace fenmo
