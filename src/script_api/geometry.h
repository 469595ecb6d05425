#pragma once

#include "engine/render/camera.h"

// Angles, and points between cameras and the screen.
namespace fenmo::Util {

// The point that `camera3D` sees where `camera2D` sees `pos2D`, at the same depth.
Vector3 Pos2DTo3D(Camera& camera2D, Camera& camera3D, Vector3 pos2D);
// In pixels from the middle of the screen.
Vector3 Pos3DTo2D(Camera& camera2D, Vector3 pos2D);

// A world point `bodyWidth` pixels beyond the left (`toDir` 1), the right (2) or the nearer screen edge.
Vector3 PointToOutScreen(Camera& cameraMain, Transform& myTrans, float bodyWidth, int toDir, bool isRandomY);

// The heading in the XY plane as minus its clockwise angle from +X: down is -90 and up is -270.
float Angle2D(Vector3 from, Vector3 to);

// The offset from `pos` to `center`, turned `num` degrees clockwise.
Vector3 GetHeiDongPoin(Vector3 pos, Vector3 center, int num);

void SetRectTransformHeight(SceneObject& go, int hight);

}  // namespace fenmo::Util
