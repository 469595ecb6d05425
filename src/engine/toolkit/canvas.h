#pragma once

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/toolkit/graphic_list.h"

namespace fenmo {

// Overlay lies over all cameras, and its world units are screen pixels. Camera stands in front of a camera,
// sorted among what that sees; without a camera it is an overlay.
enum class RenderMode { Overlay, Camera };
FENMO_ENUM_NAMES(RenderMode, Overlay, Camera)

// Draws the graphics on and below its object, parents before children and siblings in their order, and
// lets the pointer hit them.
//
// A root canvas, one with no other above it, sets its own transform so as to fill the view. A nested one
// is shown the way its root is; it serves to hide its tree or to give it a place of its own in the order.
class Canvas final : public Drawable {
 public:
  // The enabled ones, oldest first.
  static const std::vector<Canvas*>& Running();
  // The topmost graphic of all canvases at a point of the screen.
  static PointerHit HitAt(Vector2 screenPoint);

  bool IsRootCanvas() const { return &RootCanvas() == this; }
  const Canvas& RootCanvas() const;

  RenderMode GetRenderMode() const { return RootCanvas().renderMode_; }
  void SetRenderMode(RenderMode mode);
  // The camera that shows it; null for an overlay.
  Camera* WorldCamera() const;
  void SetWorldCamera(Handle<Camera> camera);
  // How far in front of its camera it stands.
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);

  // Whether a nested canvas goes by its own sorting layer and order.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool own);

  // Screen pixels to a canvas unit.
  float ScaleFactor() const { return RootCanvas().scaleFactor_; }

  // Sizes and places a root canvas now; every frame does it too.
  void FitToView();

  bool IsSeenBy(const Camera* camera) const override;
  void Draw(const Camera*, DrawList& list) override { graphics_.Draw(list); }

  void DeclareFields(Fields& field) override;
  void OnCreate() override { GetTransform().EnsureRect(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool SortsItself() const { return overrideSorting_ || IsRootCanvas(); }
  void AnnounceChange();

  RenderMode renderMode_ = RenderMode::Overlay;
  Handle<Camera> worldCamera_;
  float planeDistance_ = 100;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  GraphicList graphics_{*this};
};

}  // namespace fenmo
