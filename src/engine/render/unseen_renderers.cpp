#include "engine/render/unseen_renderers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace fenmo {
namespace {

struct CameraView {
  const Camera* camera;
  LayerMask mask;

  bool operator==(const CameraView&) const = default;
};

std::vector<CameraView> lastCameras;
uint64_t checkedUpTo = 0;
bool warnedOfNoCamera = false;
bool warnedOfLayer = false;

std::vector<CameraView> ViewsOf(const std::vector<Camera*>& cameras) {
  std::vector<CameraView> views;
  for (const Camera* camera : cameras) views.push_back({camera, camera->cullingMask});
  return views;
}

// Asks the drawables themselves, as drawing does: a canvas is left out, since one that a camera does not
// show is an overlay or is drawn by the canvas above it.
bool IsUnseen(const Drawable& drawable, const std::vector<Camera*>& cameras) {
  if (!dynamic_cast<const Renderer*>(&drawable) || drawable.IsSeenBy(nullptr)) return false;
  return std::ranges::none_of(cameras, [&](const Camera* camera) { return drawable.IsSeenBy(camera); });
}

void Warn(const Drawable& renderer, bool noCamera) {
  std::string_view name = renderer.Owner().Name();
  std::string type = ShortTypeName(typeid(renderer));
  if (noCamera) {
    return LogWarning(
        "\"{}\" has a {}, but there is no camera, so nothing of the world is drawn: add one, as in "
        "Engine.SceneObject.New(\"Camera\"):AddComponent(\"Camera\")",
        name, type);
  }
  int layer = renderer.Owner().Layer();
  std::string layerName(LayerName(layer));
  LogWarning(
      "\"{}\" has a {} on the layer {}, which no camera's cullingMask includes, so it is not drawn: add the "
      "layer "
      "to a camera's cullingMask, or put the object on a layer that a camera draws",
      name, type, layerName.empty() ? std::to_string(layer) : '"' + layerName + '"');
}

}  // namespace

void WarnOfUnseenRenderers() {
  if (warnedOfNoCamera && warnedOfLayer) return;
  std::vector<Camera*> cameras = Camera::All();
  std::vector<CameraView> views = ViewsOf(cameras);
  bool camerasChanged = std::exchange(lastCameras, views) != views;
  const std::list<Drawable*>& drawables = Drawable::All();
  uint64_t checked =
      std::exchange(checkedUpTo, drawables.empty() ? checkedUpTo : drawables.back()->EnableNumber());

  bool& warned = cameras.empty() ? warnedOfNoCamera : warnedOfLayer;
  if (warned) return;
  // The newest are at the end; the oldest of those unseen is named, being most likely the first made.
  const Drawable* unseen = nullptr;
  for (auto each = drawables.rbegin(); each != drawables.rend(); ++each) {
    if (!camerasChanged && (*each)->EnableNumber() <= checked) break;
    if (IsUnseen(**each, cameras)) unseen = *each;
  }
  if (unseen) {
    warned = true;
    Warn(*unseen, cameras.empty());
  }
}

}  // namespace fenmo
