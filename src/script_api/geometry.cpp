/*
 * Converts points between cameras and screen pixels, and measures angles and offsets in the XY
 * plane. The functions keep no state; the screen's size is read afresh at each call that needs it.
 */
#include "script_api/geometry.h"

#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "host/log.h"

namespace fenmo::Util {
namespace {

// In whole pixels.
Vector2 ScreenMiddle() { return glm::ivec2(Screen().width, Screen().height) / 2; }

float BeyondEdge(float x, float bodyWidth, int toDir) {
  float left = -bodyWidth;
  float right = Screen().width + bodyWidth;
  if (toDir == 1) return left;
  if (toDir == 2) return right;
  // On a screen 1920 wide with a body of 100, an x of 1500 goes to 2020. One already outside at
  // 2100 moves a further body width to 2200, so it never comes back towards the edge.
  if (x >= ScreenMiddle().x) return x > right ? x + bodyWidth : right;
  return x < left ? x - bodyWidth : left;
}

}  // namespace

Vector3 Pos2DTo3D(Camera& camera2D, Camera& camera3D, Vector3 pos2D) {
  return camera3D.ScreenToWorldPoint(camera2D.WorldToScreenPoint(pos2D));
}

Vector3 Pos3DTo2D(Camera& camera2D, Vector3 pos2D) {
  return camera2D.WorldToScreenPoint(pos2D) - Vector3(ScreenMiddle(), 0);
}

Vector3 PointToOutScreen(Camera& cameraMain, Transform& myTrans, float bodyWidth, int toDir, bool isRandomY) {
  Vector3 screen = cameraMain.WorldToScreenPoint(myTrans.Position());
  screen.x = BeyondEdge(screen.x, bodyWidth, toDir);
  if (isRandomY) screen.y = RandomFloat(0, Screen().height);
  return cameraMain.ScreenToWorldPoint(screen);
}

float Angle2D(Vector3 from, Vector3 to) {
  Vector3 step(to.x - from.x, to.y - from.y, 0);
  float angle = AngleBetween(step, {1, 0, 0});
  // AngleBetween gives 0 to 180 without a side, so upward steps take the rest of the circle: (1,
  // 1) measures 45 and returns -315.
  return -(step.y > 0 ? 360 - angle : angle);
}

Vector3 GetHeiDongPoin(Vector3 pos, Vector3 center, int num) {
  // The remainder is taken before the negation, which would overflow for the lowest int. A
  // negative `num` turns counterclockwise.
  return FromEuler(Vector3(0, 0, -(num % 360))) * (center - pos);
}

void SetRectTransformHeight(SceneObject& go, int hight) {
  LOG::Log("hight{0}", hight);
  go.GetTransform().SetSizeDelta(Vector2(go.GetTransform().SizeDelta().x, hight));
}

}  // namespace fenmo::Util
