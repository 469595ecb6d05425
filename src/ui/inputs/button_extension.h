#pragma once

#include "engine/input/handlers.h"
#include "engine/toolkit/control_event.h"

namespace fenmo {

// A long press: fires once when its object has been held for more than half a second of game time.
class ButtonExtension final : public Component, public PressHandler {
 public:
  ControlEvent<> onPress;

  void OnPointerDown(PointerData&) override { Restart(true); }
  void OnPointerUp(PointerData&) override { Restart(false); }

  void DeclareFields(Fields& field) override { field("onPress", onPress.wired); }
  void OnFrame() override;
  // It would not hear of the release.
  void OnDisable() override { Restart(false); }

 private:
  void Restart(bool down);

  bool isDown = false;
  bool isPress = false;
  double downTime = 0;
  int64_t downFrame_ = 0;
};

}  // namespace fenmo
