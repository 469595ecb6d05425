#pragma once

#include "engine/render/camera.h"
#include "engine/render/geometry.h"

// Markers for developers. They are drawn only in the gizmo pass, which the running game never makes.
namespace fenmo {

// Draws thin lines in world space, over everything else.
class Gizmos {
 public:
  explicit Gizmos(const Camera& camera) : camera_(camera) {}

  Color color;

  void DrawLine(Vector3 from, Vector3 to);
  void DrawWireSphere(Vector3 center, float radius);

  // In screen pixels.
  const Geometry& Lines() const { return lines_; }

 private:
  const Camera& camera_;
  Geometry lines_;
};

// A component that takes part in the gizmo pass.
class GizmoSource {
 public:
  virtual void OnDrawGizmos(Gizmos& gizmos) = 0;

 protected:
  ~GizmoSource() = default;
};

// The screen, with the gizmos of all active objects as the camera sees them.
Picture CaptureWithGizmos(const Camera& camera);

}  // namespace fenmo
