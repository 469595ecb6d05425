#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace fenmo {

// The running components, listed by hook in the order of their starting. Internal to the scene.
class HookLists {
 public:
  static void Enter(Component& component);
  static void Leave(Component& component);

  // Calls OnStart on whatever has been enabled for the first time, including what those calls enable.
  static void StartPending();

  // A component that enters the list during the walk waits for the next one.
  static void Call(Hook hook, const std::function<void(Component&)>& call);

 private:
  static void Link(Component& component);
  static void CloseGaps(Hook hook);
};

}  // namespace fenmo
