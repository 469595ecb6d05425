#pragma once

#include "engine/scene/component.h"

namespace fenmo {

// On the object "GameManager": starts the facade, and tells the scripts of Escape, pause and focus.
class Main final : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
};

}  // namespace fenmo
