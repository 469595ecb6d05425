/*
 * Keeps the list of enabled canvases, finds the graphic under the pointer among them and fits each
 * root canvas to its view. A nested canvas takes its camera and scale from its root, so most
 * questions go through `RootCanvas` first. The setters for mode, camera and distance end in
 * `FitToView`, which does nothing on a nested or inactive canvas.
 */
#include "engine/toolkit/canvas.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/toolkit/canvas_scaler.h"
#include "engine/toolkit/text.h"

namespace fenmo {
namespace {

// Plain pointers: `OnEnable` adds a canvas and `OnDisable` must take it out again.
std::vector<Canvas*> running;

bool TakesPointerAt(const Camera* camera, Vector2 screenPoint) {
  // An overlay takes the pointer everywhere; a camera only inside its own part of the screen, and
  // not while it renders into a texture.
  return !camera || (camera->IsActiveAndEnabled() && !camera->targetTexture &&
                     camera->PixelRect().Contains(screenPoint));
}

// Greater is drawn later.
auto DrawRank(const Canvas& canvas) {
  const Camera* camera = canvas.WorldCamera();
  float distance = camera ? canvas.RootCanvas().PlaneDistance() : 0;
  // Compared from left to right. `!camera` puts overlays after everything that a camera shows, and
  // the negated distance puts the nearer canvas later: -50 is greater than -100.
  return std::tuple(!camera, camera ? camera->depth : 0, canvas.SortingLayerId(), canvas.SortingOrder(),
                    -distance);
}

}  // namespace

const std::vector<Canvas*>& Canvas::Running() { return running; }

PointerHit Canvas::HitAt(Vector2 screenPoint) {
  const Canvas* top = nullptr;
  const Graphic* hit = nullptr;
  for (Canvas* canvas : running) {
    if (!canvas->SortsItself() || !TakesPointerAt(canvas->WorldCamera(), screenPoint)) continue;
    // On equal ranks the canvas enabled later is still tried, and wins if it is hit. `top` changes
    // only on a hit, so a canvas that is missed hides nothing below it.
    if (top && DrawRank(*canvas) < DrawRank(*top)) continue;
    if (const Graphic* graphic = canvas->graphics_.HitAt(screenPoint)) {
      top = canvas;
      hit = graphic;
    }
  }
  return hit ? PointerHit{hit->Owner(), top->WorldCamera()} : PointerHit{};
}

const Canvas& Canvas::RootCanvas() const {
  const Transform* parent = GetTransform().Parent();
  // The search begins at the parent, so that it does not find this canvas itself.
  const Canvas* above = parent ? parent->Owner().GetComponentInParent<Canvas>() : nullptr;
  return above ? above->RootCanvas() : *this;
}

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  FitToView();
}

Camera* Canvas::WorldCamera() const {
  const Canvas& root = RootCanvas();
  return root.renderMode_ == RenderMode::Camera ? root.worldCamera_.Get() : nullptr;
}

void Canvas::SetWorldCamera(Handle<Camera> camera) {
  worldCamera_ = std::move(camera);
  FitToView();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  FitToView();
}

void Canvas::SetOverrideSorting(bool own) {
  if (std::exchange(overrideSorting_, own) == own) return;
  GetTransform().MarkTreeChanged();
  AnnounceChange();
}

void Canvas::FitToView() {
  if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
  const Camera* camera = WorldCamera();
  Vector2 view = camera ? camera->PixelRect().Size() : Vector2(Screen().width, Screen().height);
  // A view without area would give a useless scale, so the last placement stays.
  if (!(view.x > 0 && view.y > 0)) return;

  const auto* scaler = Owner().GetComponent<CanvasScaler>();
  float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(view) : 1;
  if (std::exchange(scaleFactor_, scale) != scale) Text::RedrawAllUnder(Owner());

  Vector3 position(view / 2.f, 0);
  Quaternion rotation(1, 0, 0, 0);
  float unit = scale;
  if (camera) {
    position = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance_});
    rotation = camera->GetTransform().Rotation();
    // World units to a pixel at that distance, times the scale. A view 1080 pixels high that spans
    // 10.8 units gives 0.01; at a scale of 2 the unit is 0.02 and the rectangle 540 high, which
    // again spans 10.8.
    unit *= camera->HeightAt(planeDistance_) / view.y;
  }

  // Only what differs is set, or every matrix below would be rebuilt in every frame.
  Transform& rect = GetTransform();
  const Transform* parent = rect.Parent();
  Quaternion localRotation =
      glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
  if (glm::length(localRotation - rect.LocalRotation()) > 1e-6f) rect.SetLocalRotation(localRotation);
  // Divides the parent's scale out, so that the canvas has the same size in the world wherever it
  // hangs.
  rect.SetLocalScale(unit / (parent ? parent->WorldScale() : Vector3(1)));
  rect.SetPosition(position);
  if (rect.LocalRect().Size() != view / scale || rect.Pivot() != Vector2(0.5f)) {
    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(view / scale);
  }
}

// False for every camera when a nested canvas has no sorting of its own; a null camera stands for
// the overlays.
bool Canvas::IsSeenBy(const Camera* camera) const { return SortsItself() && camera == WorldCamera(); }

void Canvas::DeclareFields(Fields& field) {
  Drawable::DeclareFields(field);
  field("renderMode", renderMode_);
  field("worldCamera", worldCamera_);
  field("planeDistance", planeDistance_);
  field("overrideSorting", overrideSorting_);
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  running.push_back(this);
  FitToView();
  AnnounceChange();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  std::erase(running, this);
  AnnounceChange();
}

void Canvas::AnnounceChange() { NotifyUiTree(Owner(), &UiBehaviour::OnCanvasHierarchyChanged); }

}  // namespace fenmo
