#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// A component that hears of changes in the canvases and canvas groups on and above its object. The
// notifications reach it while its object is active, whether or not it is enabled.
class UiBehaviour : public Component {
 public:
  // A group was enabled, disabled or changed.
  virtual void OnCanvasGroupChanged() {}
  // A canvas was enabled or disabled, or began or ceased to sort on its own.
  virtual void OnCanvasHierarchyChanged() {}
};

// Calls the hook on the object and on all that is active below it.
void NotifyUiTree(SceneObject& top, void (UiBehaviour::*hook)());

}  // namespace fenmo
