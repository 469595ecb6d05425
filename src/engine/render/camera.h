#pragma once

#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// What a camera wipes from its viewport before it draws. Color wipes the depth too.
enum class ClearMode { Color, Depth, Nothing };
FENMO_ENUM_NAMES(ClearMode, Color, Depth, Nothing)

// Looks along its object's +Z and draws what it sees on the screen or into a texture.
//
// A screen point is in pixels from the bottom-left corner, and its z is the distance in front of the
// camera. A viewport point has x and y as fractions of the viewport instead.
class Camera final : public Component {
 public:
  // The enabled camera whose object is tagged "MainCamera", or null.
  static Camera* Main();
  // The enabled cameras, in the order in which they draw.
  static std::vector<Camera*> All();

  bool orthographic = true;
  // Half of the height seen, in world units.
  float orthographicSize = 5;
  // From bottom to top.
  float fieldOfView = 60;
  static constexpr float defaultNearClipPlane = 0.3f;
  static constexpr float defaultFarClipPlane = 1000;
  float nearClipPlane = defaultNearClipPlane;
  float farClipPlane = defaultFarClipPlane;
  // Higher ones draw later.
  float depth = 0;
  ClearMode clearMode = ClearMode::Color;
  Color backgroundColor{0, 0, 0, 1};
  // In a template, "layers" lists them by name.
  LayerMask cullingMask = allLayers;
  // The viewport, as fractions of the target.
  Rect rect{0, 0, 1, 1};
  Handle<RenderTexture> targetTexture;

  // The part of the viewport that is on the target, in pixels.
  Rect PixelRect() const;
  float Aspect() const;
  // The height seen at that distance, in world units.
  float HeightAt(float distance) const;

  Matrix4 WorldToView() const;
  Matrix4 ViewToClip() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Starts on the near plane; its direction has length 1.
  Ray ScreenPointToRay(Vector2 screen) const;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 SizeAt(float distance) const { return Vector2(Aspect(), 1) * HeightAt(distance); }

  std::vector<std::string> layers_;
};

// Without a camera, these take the world to be the screen overlay, whose units are pixels.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
// Where the ray through the screen point meets the XY plane of the transform; nothing when it misses.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const Transform& plane, Vector2 screen,
                                                          const Camera* camera);
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const Transform& plane, Vector2 screen,
                                                          const Camera* camera);

}  // namespace fenmo
