/*
 * Calls one hook on each live UiBehaviour of an active tree, guarding every call on its own.
 */
#include "engine/toolkit/ui_behaviour.h"

#include "engine/core/log.h"

namespace fenmo {

void NotifyUiTree(SceneObject& top, void (UiBehaviour::*hook)()) {
  if (!top.ActiveInHierarchy()) return;
  for (UiBehaviour* each : top.GetComponentsInChildren<UiBehaviour>()) {
    if (each->IsLive()) Guarded([&] { (each->*hook)(); });
  }
}

}  // namespace fenmo
