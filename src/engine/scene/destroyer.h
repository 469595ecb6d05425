#pragma once

#include "engine/scene/scene_object.h"

namespace fenmo {

// Carries out destruction in its two steps: the last hooks, and later the freeing. Internal to the scene.
class Destroyer {
 public:
  static void EndNow(SceneObject& object);
  static void EndNow(Component& component);

  // Ends what is due and frees all that has ended. Only when no hook is running.
  static void FinishFrame();
};

}  // namespace fenmo
