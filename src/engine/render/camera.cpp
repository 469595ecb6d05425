/*
 * Converts points between world, viewport and screen, builds the matrices for drawing, and keeps
 * the list of enabled cameras that Main and All read. Screen conversions go through viewport ones,
 * and these share SizeAt with the projection matrix, so a point lands on the pixel where it is
 * drawn. The free functions at the end build on ScreenPointToRay to find points on a plane.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "base/error.h"
#include "engine/platform/platform.h"

namespace fenmo {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : enabledCameras) {
    if (camera->Owner().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  // Sorts a copy, so the list itself keeps the order of enabling. The stable sort then uses that
  // order for cameras of equal depth.
  std::vector<Camera*> cameras = enabledCameras;
  std::ranges::stable_sort(cameras, [](const Camera* a, const Camera* b) {
    // Unlike a plain <, weak_order also gives NaN a place, which the sort needs for a consistent
    // order.
    return std::is_lt(std::weak_order(a->depth, b->depth));
  });
  return cameras;
}

Rect Camera::PixelRect() const {
  Vector2 target = targetTexture ? targetTexture->Size() : Vector2(Screen().width, Screen().height);
  // Clamps the corners, not the size, so only the part outside the target is lost. With x = -0.5
  // and width 1 on a target 1280 wide, the corners become 0 and 0.5, which is 640 pixels from the
  // left edge.
  auto toPixels = [&](Vector2 corner) { return Vector2(Clamp01(corner.x), Clamp01(corner.y)) * target; };
  Vector2 min = toPixels(rect.Min());
  Vector2 size = glm::max(toPixels(rect.Max()) - min, 0.f);
  return {min.x, min.y, size.x, size.y};
}

float Camera::Aspect() const {
  Rect pixels = PixelRect();
  // An empty viewport counts as square, which avoids a division by zero.
  return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::HeightAt(float distance) const {
  // An orthographic view has the same height at every distance. In perspective it grows with
  // distance: 60 degrees at distance 10 gives 2 * 10 * tan(30°), about 11.5.
  return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView / degreesPerRadian / 2));
}

Matrix4 Camera::WorldToView() const {
  const Transform& eye = GetTransform();
  // Moves the eye to the origin first and then undoes its rotation; the conjugate of a unit
  // quaternion is its inverse. The object's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
}

Matrix4 Camera::ViewToClip() const {
  // A frustum is given by its extents on the near plane, hence the size at that distance.
  Vector2 half = SizeAt(nearClipPlane) / 2.f;
  return (orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>)(-half.x, half.x, -half.y, half.y,
                                                                            nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 view = WorldToView() * Vector4(world, 1);
  Vector2 size = SizeAt(view.z);
  // Level with the eye, a perspective view has no height to divide by, so x and y become 0. Behind
  // the eye the size is negative and the point comes out mirrored, so check that z is positive
  // before using x and y.
  return {size.y == 0 ? Vector2() : Vector2(view) / size + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector3 view((Vector2(viewport) - 0.5f) * SizeAt(viewport.z), viewport.z);
  return GetTransform().Position() + GetTransform().Rotation() * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 viewport = WorldToViewportPoint(world);
  Rect pixels = PixelRect();
  return {pixels.Min() + Vector2(viewport) * pixels.Size(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect pixels = PixelRect();
  // At least one pixel, so that an empty viewport does not divide by zero.
  return ViewportToWorldPoint({(Vector2(screen) - pixels.Min()) / glm::max(pixels.Size(), 1.f), screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 origin = ScreenToWorldPoint({screen, nearClipPlane});
  if (orthographic) return {origin, GetTransform().Forward()};
  // Any positive distance would do in place of 100, since the points at one screen position all
  // lie on one line through the eye.
  return {origin, Normalized(ScreenToWorldPoint({screen, 100}) - GetTransform().Position())};
}

void Camera::DeclareFields(Fields& field) {
  field("orthographic", orthographic);
  field("orthographicSize", orthographicSize);
  field("fieldOfView", fieldOfView);
  field("nearClipPlane", nearClipPlane);
  field("farClipPlane", farClipPlane);
  field("depth", depth);
  field("clearMode", clearMode);
  field("backgroundColor", backgroundColor);
  field("layers", layers_);
  field("rect", rect);
  field("targetTexture", targetTexture);
}

void Camera::OnCreate() {
  // With names listed, the mask is built up from nothing; without them it keeps its value.
  if (!layers_.empty()) cullingMask = 0;
  for (const std::string& name : layers_) {
    int layer = LayerNamed(name);
    if (layer < 0) throw Error("the camera \"{}\" lists \"{}\", which is not a layer", Name(), name);
    cullingMask |= MaskOf(layer);
  }
}

void Camera::OnEnable() { enabledCameras.push_back(this); }
void Camera::OnDisable() { std::erase(enabledCameras, this); }

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const Transform& plane, Vector2 screen,
                                                          const Camera* camera) {
  // In the overlay a pixel is a world position, so the ray starts there and runs along +Z.
  Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{{screen, 0}, {0, 0, 1}};
  Vector3 normal = plane.Forward();
  float approach = glm::dot(ray.direction, normal);
  // The ray runs almost parallel to the plane, and dividing by so little would throw the point far
  // off.
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  float distance = glm::dot(plane.Position() - ray.origin, normal) / approach;
  // Only a perspective camera rejects a plane behind the ray's start. For the others the ray
  // counts as a full line, so an overlay plane at z = -5 is still hit.
  if (distance < 0 && camera && !camera->orthographic) return std::nullopt;
  return ray.origin + ray.direction * distance;
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const Transform& plane, Vector2 screen,
                                                          const Camera* camera) {
  std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(plane, screen, camera);
  if (!world) return std::nullopt;
  return plane.InverseTransformPoint(*world);
}

}  // namespace fenmo
