#pragma once

#include "engine/input/handlers.h"
#include "ui/action.h"

namespace fenmo {

// Relays the drags and clicks on its object. The vectors are the pointer's movement in that event.
class UIDragEvent final : public Component, public DragHandler, public ClickHandler {
 public:
  static UIDragEvent& Get(SceneObject& object) { return object.GetOrAddComponent<UIDragEvent>(); }

  Action<SceneObject*, Vector2> OnDragbegin;
  Action<SceneObject*, Vector2> OnDrags;
  Action<SceneObject*> OnDragend;
  Action<SceneObject*> OnClick;

  void OnBeginDrag(PointerData& pointer) override { Raise(OnDragbegin, &Owner(), pointer.delta); }
  void OnDrag(PointerData& pointer) override { Raise(OnDrags, &Owner(), pointer.delta); }
  void OnEndDrag(PointerData&) override { Raise(OnDragend, &Owner()); }
  void OnPointerClick(PointerData&) override { Raise(OnClick, &Owner()); }
};

}  // namespace fenmo
