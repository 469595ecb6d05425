#pragma once

#include <functional>
#include <optional>

#include "engine/input/keys.h"
#include "engine/render/camera.h"

namespace fenmo {

// What lies under a point of the screen.
struct PointerHit {
  Handle<SceneObject> object;
  // The camera that shows the object; none on an overlay canvas.
  Handle<Camera> camera;
};

// Gives the topmost object of its kind at a screen point.
using PointerCaster = std::function<PointerHit(Vector2 screenPoint)>;

// The caster stays for good. Those added first are asked first.
void AddPointerCaster(PointerCaster caster);
// For what lies over the whole scene and reads the input itself: where it covers, nothing is hit.
void SetPointerCover(std::function<bool(Vector2 screenPoint)> covers);
bool IsCovered(Vector2 screenPoint);
PointerHit CastPointer(Vector2 screenPoint);

// One finger or mouse button, as the handlers of its events see it. The event system changes it from
// frame to frame. Main thread only.
struct PointerData : Object {
  // A finger's number; -1, -2 and -3 for the mouse's left, right and middle buttons.
  int pointerId = -1;
  // A finger counts as the left button.
  MouseButton button = MouseButton::Left;

  // In screen pixels. `delta` is the movement since the last frame.
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;

  PointerHit hit;
  PointerHit pressHit;
  // The objects that get the release, the click and the drag of this press.
  Handle<SceneObject> pressTarget;
  Handle<SceneObject> clickTarget;
  Handle<SceneObject> dragTarget;

  bool dragging = false;
  // A handler of the potential drag switches it off to get the very first pixel of movement.
  bool useDragThreshold = true;

  // Where the pointer meets the plane of `rect`, in its local space, seen through the camera of
  // the press. Nothing when they do not meet.
  std::optional<Vector2> LocalPoint(const Transform& rect) const;
};

}  // namespace fenmo
