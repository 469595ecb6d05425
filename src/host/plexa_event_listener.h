#pragma once

#include "engine/toolkit/ui_behaviour.h"
#include "lua/function.h"

namespace fenmo {

// Hands its hooks to the functions that a script assigns. On an active object it is created inside Get,
// before `onAwake` can be set.
class PlexaEventListener final : public UiBehaviour {
 public:
  static PlexaEventListener& Get(SceneObject& object) {
    return object.GetOrAddComponent<PlexaEventListener>();
  }

  // Called with the object.
  lua::Function onAwake, onStart, onUpdate;
  // Scripts may set it, but it is never called.
  lua::Function onEnable;
  lua::Function onDestroy;
  lua::Function onRectTransformDimensionsChange;
  lua::Function onBeforeTransformParentChanged, onTransformParentChanged;
  lua::Function onDidApplyAnimationProperties;
  lua::Function onCanvasGroupChanged, onCanvasHierarchyChanged;

  void OnCreate() override { onAwake(Owner()); }
  void OnStart() override { onStart(Owner()); }
  void OnFrame() override { onUpdate(Owner()); }
  void OnDestroy() override { onDestroy(); }
  void OnRectChanged() override { onRectTransformDimensionsChange(); }
  void OnBeforeParentChanged() override { onBeforeTransformParentChanged(); }
  void OnParentChanged() override { onTransformParentChanged(); }
  void OnFieldsAnimated() override { onDidApplyAnimationProperties(); }
  void OnCanvasGroupChanged() override { onCanvasGroupChanged(); }
  void OnCanvasHierarchyChanged() override { onCanvasHierarchyChanged(); }
};

}  // namespace fenmo
