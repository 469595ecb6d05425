/*
 * Works out positions, angles and sizes for scene effects and writes them straight to the objects
 * passed in. The functions are independent of each other and keep no state between calls.
 * AddFinshShade is the one that creates an object, and it finds its earlier result again by the
 * child's name.
 */
#include "script_api/effect_placement.h"

#include <cmath>

#include "base/error.h"
#include "engine/anim/animator.h"
#include "fish/fish_animator.h"
#include "fish/fish_shade.h"

namespace fenmo::Util {
namespace {

// Angles come back from a rotation with rounding errors.
bool IsAngle(float degrees, float wanted) { return std::abs(degrees - wanted) < 0.01f; }

template <class T>
void Strip(SceneObject& object) {
  if (T* component = object.GetComponent<T>()) DestroyImmediate(*component);
}

std::string TwoDigits(int64_t number) {
  // The sign stays outside the padding, as the width would otherwise count it: -5 gives "-05", not
  // "-5".
  return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

}  // namespace

std::vector<Vector3> ReversePath(std::vector<Vector3> points) {
  // Subtracting from 0 turns a zero coordinate into plain 0, where a unary minus would give -0.
  // The point (3, -2, 5) becomes (-3, 2, 5).
  for (Vector3& point : points) point = {0 - point.x, 0 - point.y, point.z};
  return points;
}

std::vector<Vector3> OffsetPath(TweenPath& path, Vector3 offset) {
  // The path itself changes, so a second call with the same offset moves it twice.
  for (Vector3& point : path.waypoints) point += Vector3(offset.x, offset.y, 0);
  return path.waypoints;
}

void BodyEffect(SceneObject& effect, Vector3 position, const Camera& camera, const SceneObject& body) {
  Transform& transform = effect.GetTransform();
  transform.SetPosition({position.x, position.y, 5});
  // The position has to be set before this, since the direction to the camera depends on it.
  transform.LookAt(camera.GetTransform().Position());

  Vector2 facing = transform.LocalEulerAngles();
  Vector3 bodyAngles = body.GetTransform().LocalEulerAngles();
  if (IsAngle(bodyAngles.y, 90)) {
    transform.SetEulerAngles({facing, bodyAngles.x});
  } else if (IsAngle(bodyAngles.y, 270)) {
    // At a yaw of 270 the roll is mirrored: a pitch of 30 gives -210, which is the same turn as
    // 150.
    transform.SetEulerAngles({facing, -180 - bodyAngles.x});
  } else {
    transform.SetLocalEulerAngles({facing, bodyAngles.x});
  }
}

void ShandianLian(const SceneObject& target, const SceneObject& from, SceneObject& lightning) {
  constexpr float lengthPerUnit = 540;
  constexpr float thickness = 216;
  Vector3 upper = target.GetTransform().Position(), lower = from.GetTransform().Position();
  // AngleBetween has no sign, so the direction must always point down or level for the angle to be
  // unambiguous. From (0, 2) to (0, 0) it is 90, which turns the picture's left end downwards, and
  // the length is 2 * 540 = 1080.
  if (lower.y > upper.y) std::swap(upper, lower);

  Transform& transform = lightning.GetTransform();
  transform.SetLocalEulerAngles({0, 0, AngleBetween(Normalized(lower - upper), {-1, 0, 0})});
  transform.SetSizeDelta({glm::distance(upper, lower) * lengthPerUnit, thickness});
  transform.SetPosition((upper + lower) / 2.f);
}

SceneObject& AddFinshShade(Image& fish, Transform& parent, float offset, float alpha) {
  constexpr const char* name = "shade";
  // An existing shade is returned as it is, with `offset` and `alpha` ignored; even an offset of 0
  // passes here.
  if (Transform* present = parent.Find(name)) return present->Owner();
  if (offset == 0) throw Error("the shadow's offset divides the fish's width, and cannot be 0");

  // It stays off until it is a shadow, so that no hook takes it for another fish.
  SceneObject& shade = InstantiateInactive(fish.Owner(), &parent);
  // Both components are destroyed immediately, so they are gone before SetActive below can wake
  // the copy.
  Strip<FishAnimator>(shade);
  Strip<Animator>(shade);

  const Transform& original = fish.GetTransform();
  Transform& transform = shade.GetTransform();
  transform.SetAsFirstSibling();
  transform.SetLocalScale(Vector3(0.8f));
  // A fish 200 wide with an offset of 4 lifts the shadow by 50; a negative offset lowers it.
  transform.SetLocalPosition(original.LocalPosition() + Vector3(0, original.LocalRect().width / offset, 0));
  shade.SetName(name);
  shade.RequireComponent<Image>().SetColor({0, 0, 0, alpha});
  shade.AddComponent<FishShade>().targetImage = fish;
  shade.SetActive(fish.Owner().ActiveSelf());
  return shade;
}

void Timer(int second, Text& text) {
  // Widened first, so that the lowest int does not overflow. With 126 seconds, 125 are left and
  // the text is "02:05".
  int64_t left = int64_t{second} - 1;
  text.SetText(TwoDigits(left / 60) + ":" + TwoDigits(left % 60));
}

}  // namespace fenmo::Util
