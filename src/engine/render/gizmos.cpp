/*
 * Gathers gizmo lines as thin quads in screen space and captures the screen with them.
 * CaptureWithGizmos passes one Gizmos to the sources under each active root; lines are projected
 * through the camera as they are drawn, so the camera must not move in between.
 */
#include "engine/render/gizmos.h"

#include "engine/render/drawing.h"

namespace fenmo {

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
  Vector3 start = camera_.WorldToScreenPoint(from);
  Vector3 end = camera_.WorldToScreenPoint(to);
  // A line with either end at no positive depth is dropped whole, not cut.
  if (start.z <= 0 || end.z <= 0) return;
  // One pixel at right angles to the line, taken to both sides, so the line is two pixels wide.
  Vector3 across = Normalized({start.y - end.y, end.x - start.x, 0});
  for (Vector3 corner : {start - across, start + across, end + across, end - across}) {
    lines_.vertices.push_back({corner, ToColor32(color)});
  }
  lines_.CloseQuad();
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
  constexpr int stepDegrees = 10;
  for (int axis = 0; axis < 3; ++axis) {
    auto onRing = [&](int degrees) {
      Vector3 point = center;
      point[axis] += radius * std::cos(degrees / degreesPerRadian);
      // The second axis wraps round, so the three rings lie in the planes xy, yz and zx.
      point[(axis + 1) % 3] += radius * std::sin(degrees / degreesPerRadian);
      return point;
    };
    for (int degrees = 0; degrees < 360; degrees += stepDegrees)
      DrawLine(onRing(degrees), onRing(degrees + stepDegrees));
  }
}

Picture CaptureWithGizmos(const Camera& camera) {
  Gizmos gizmos(camera);
  for (SceneObject* root : SceneObject::Roots()) {
    if (!root->ActiveSelf()) continue;
    for (GizmoSource* source : root->GetComponentsInChildren<GizmoSource>()) source->OnDrawGizmos(gizmos);
  }
  return CaptureScreen(gizmos.Lines());
}

}  // namespace fenmo
