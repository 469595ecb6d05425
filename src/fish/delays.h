#pragma once

#include "engine/scene/scene_object.h"

// Things that happen some scaled seconds after their object starts.
namespace fenmo {

// Restarts an effect `count` times, and one interval later hides its own object.
class DelayPlay final : public Component {
 public:
  Handle<SceneObject> effect;
  double delay = 0;
  double interval = 1;
  int count = 1;
  // The plays so far.
  int index = 0;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void PlayNext();
};

class DelayDestroy final : public Component {
 public:
  double delay = 1;

  void DeclareFields(Fields& field) override;
  void OnStart() override { StartRoutine(WaitAndDestroy()); }

 private:
  Routine WaitAndDestroy();
};

}  // namespace fenmo
