#include "engine/render/unseen_renderers.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// Why no camera draws a renderer. A renderer that is merely off to the side is left alone: fish swim in
// from there, and pools keep their objects far out.
enum class Unseen { No, NoCamera, Layer, Depth };
constexpr size_t causes = 4;

std::vector<CameraView> lastCameras;
uint64_t checkedUpTo = 0;
std::array<bool, causes> warned{};

std::vector<CameraView> ViewsOf(const std::vector<Camera*>& cameras) {
  std::vector<CameraView> views;
  for (const Camera* camera : cameras) views.push_back({camera, camera->cullingMask});
  return views;
}

bool IsInDepth(const Camera& camera, Vector3 position) {
  float distance = camera.WorldToViewportPoint(position).z;
  return distance >= camera.nearClipPlane && distance <= camera.farClipPlane;
}

// Asks the drawables themselves, as drawing does: a canvas is left out, since one that a camera does not
// show is an overlay or is drawn by the canvas above it.
Unseen CauseOf(const Drawable& drawable, const std::vector<Camera*>& cameras) {
  if (!dynamic_cast<const Renderer*>(&drawable) || drawable.IsSeenBy(nullptr)) return Unseen::No;
  if (cameras.empty()) return Unseen::NoCamera;
  std::vector<const Camera*> seers;
  std::ranges::copy_if(cameras, std::back_inserter(seers),
                       [&](const Camera* camera) { return drawable.IsSeenBy(camera); });
  if (seers.empty()) return Unseen::Layer;
  Vector3 position = drawable.GetTransform().Position();
  bool inDepth =
      std::ranges::any_of(seers, [&](const Camera* camera) { return IsInDepth(*camera, position); });
  return inDepth ? Unseen::No : Unseen::Depth;
}

// A distance as a script's writer would give it: floats such as 0.1 keep no tail of digits.
double Readable(float number) { return std::round(double(number) * 100) / 100 + 0.0; }

// Where a camera that looks along `forward` and draws from `nearPlane` to `farPlane` would stand to have
// `position` straight ahead ten units away, as a script would write it. Moving the camera along its own axis
// alone would keep an object that lies off to the side out of view.
std::string PlaceToSee(Vector3 forward, float nearPlane, float farPlane, Vector3 position) {
  float standoff = nearPlane <= 10 && 10 <= farPlane ? 10 : (nearPlane + farPlane) / 2;
  Vector3 place = position - forward * standoff;
  return fmt::format("Engine.Vector3({}, {}, {})", Readable(place.x), Readable(place.y), Readable(place.z));
}

std::string PlaceToSee(const Camera& camera, Vector3 position) {
  return PlaceToSee(camera.GetTransform().Forward(), camera.nearClipPlane, camera.farClipPlane, position);
}

void Warn(const Drawable& renderer, Unseen cause, const std::vector<Camera*>& cameras) {
  std::string_view name = renderer.Owner().Name();
  std::string type = ShortTypeName(typeid(renderer));
  if (cause == Unseen::NoCamera) {
    // The camera offered is a new one: unturned, it looks along +z and draws between the default planes.
    std::string place = PlaceToSee(Vector3(0, 0, 1), Camera::defaultNearClipPlane,
                                   Camera::defaultFarClipPlane, renderer.GetTransform().Position());
    return LogWarning(
        "\"{}\" has a {}, but there is no camera, so nothing of the world is drawn: add one that stands back "
        "from the object, as in local camera = Engine.SceneObject.New(\"Camera\"):AddComponent(\"Camera\"); "
        "camera.transform.position = {}",
        name, type, place);
  }
  if (cause == Unseen::Depth) {
    const Camera& camera =
        **std::ranges::find_if(cameras, [&](const Camera* each) { return renderer.IsSeenBy(each); });
    Vector3 position = renderer.GetTransform().Position();
    float distance = camera.WorldToViewportPoint(position).z;
    // Beyond the far plane the camera already stands back, and standing further back would not help.
    std::string remedy =
        distance > camera.farClipPlane
            ? fmt::format(
                  "set the camera's farClipPlane beyond {0}, as in camera.farClipPlane = {1}, or bring "
                  "the object nearer",
                  Readable(distance), std::floor(distance / 100 + 1) * 100)
            : fmt::format(
                  "stand the camera back from the object along the camera's z axis, as in "
                  "camera.transform.position = {}",
                  PlaceToSee(camera, position));
    return LogWarning(
        "\"{}\" has a {} {} units {} the camera \"{}\", which draws only from {} to {} units in front of it, "
        "so it is not drawn: {}",
        name, type, Readable(std::abs(distance)), distance < 0 ? "behind" : "in front of",
        camera.Owner().Name(), camera.nearClipPlane, camera.farClipPlane, remedy);
  }
  int layer = renderer.Owner().Layer();
  std::string layerName(LayerName(layer));
  LogWarning(
      "\"{}\" has a {} on the layer {}, which no camera's cullingMask includes, so it is not drawn: add the "
      "layer to a camera's cullingMask, or put the object on a layer that a camera draws",
      name, type, layerName.empty() ? std::to_string(layer) : '"' + layerName + '"');
}

}  // namespace

void WarnOfUnseenRenderers() {
  if (std::ranges::count(warned, true) == causes - 1) return;
  std::vector<Camera*> cameras = Camera::All();
  std::vector<CameraView> views = ViewsOf(cameras);
  bool camerasChanged = std::exchange(lastCameras, views) != views;
  const std::list<Drawable*>& drawables = Drawable::All();
  uint64_t checked =
      std::exchange(checkedUpTo, drawables.empty() ? checkedUpTo : drawables.back()->EnableNumber());

  // The newest are at the end; the oldest of those unseen is named, being most likely the first made.
  std::array<const Drawable*, causes> unseen{};
  for (auto each = drawables.rbegin(); each != drawables.rend(); ++each) {
    if (!camerasChanged && (*each)->EnableNumber() <= checked) break;
    Unseen cause = CauseOf(**each, cameras);
    if (!warned[size_t(cause)]) unseen[size_t(cause)] = *each;
  }
  for (size_t cause = size_t(Unseen::NoCamera); cause < causes; ++cause) {
    if (!unseen[cause]) continue;
    warned[cause] = true;
    Warn(*unseen[cause], Unseen(cause), cameras);
  }
}

}  // namespace fenmo
