#pragma once

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "lua/state.h"

namespace fenmo::lua {

// Gives the scripts their beats: Engine.OnFrame, OnLateFrame and OnFixedStep.
class Looper final : public Component {
 public:
  void OnFrame() override { Beat(&State::onFrame); }
  void OnLateFrame() override { Beat(&State::onLateFrame); }
  void OnFixedStep() override { Beat(&State::onFixedStep); }

 private:
  static void Beat(Signal<double> State::*beat) {
    if (State* state = State::Current()) (state->*beat)(Time::Delta());
  }
};

}  // namespace fenmo::lua
