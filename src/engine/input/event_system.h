#pragma once

#include <map>

#include "engine/input/handlers.h"
#include "engine/input/input.h"

namespace fenmo {

// Turns the frame's input into events for the handlers of the scene (see handlers.h), before the frame
// hooks run. Without an enabled one the UI is deaf; of several, the first to be enabled works.
class EventSystem final : public Component {
 public:
  static EventSystem* Current();

  // Whether the mouse, or on a mobile platform the first finger, is over a pointer target.
  bool IsPointerOverUI() const;

  SceneObject* Selected() const { return selected_.Get(); }
  // Null selects nothing.
  void Select(SceneObject* object);

  // For the frame loop.
  void Process();

  void DeclareFields(Fields& field) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pointer {
    std::shared_ptr<PointerData> data;
    // The object under the pointer and its ancestors.
    std::vector<Handle<SceneObject>> hovered;
  };

  void ProcessMouse();
  void ProcessTouches();
  Pointer& Track(int id, Vector2 position, const PointerHit& hit);

  static void Hover(Pointer& pointer, SceneObject* object);
  void Follow(PointerData& pointer, Input::Switch state);
  void Press(PointerData& pointer);
  void Drag(PointerData& pointer) const;
  static void Release(PointerData& pointer);

  // Pixels that a press must travel to become a drag.
  float dragThreshold_ = 10;
  std::map<int, Pointer> pointers_;
  Handle<SceneObject> selected_;
};

}  // namespace fenmo
