#pragma once

#include <limits>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

// Questions to the enabled colliders, as they stand at this moment. Main thread only.
namespace fenmo {

class Collider2D;

// Empty, with no collider, when nothing was hit.
struct RaycastHit {
  explicit operator bool() const { return static_cast<bool>(collider); }

  Handle<Component> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

constexpr float unlimited = std::numeric_limits<float>::infinity();

// The nearest 2D collider along the ray; z is 0 in the result. One that holds the origin is hit there,
// which is also all that a ray without direction can hit.
RaycastHit Raycast2D(Vector2 origin, Vector2 direction, float maxDistance = unlimited,
                     LayerMask layers = allLayers);

// Of the 2D colliders that hold the point, the one whose object has the least z.
Collider2D* OverlapPoint(Vector2 point, LayerMask layers = allLayers);

// The nearest 3D collider that the ray enters from outside.
RaycastHit Raycast(Ray ray, float maxDistance = unlimited, LayerMask layers = allLayers);

}  // namespace fenmo
