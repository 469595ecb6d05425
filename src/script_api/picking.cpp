/*
 * Answers what lies under the pointer or at a given point, by turning screen positions into world
 * points or rays for the physics queries. Nothing is cached, so each answer holds for the moment
 * of the call.
 */
#include "script_api/picking.h"

#include "base/error.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "fish/fish_controller.h"

namespace fenmo::Util {

std::string GetColliderName() {
  constexpr const char* noFish = "0";
  // Without a finger on the screen the pointer position is only the last one, and would still
  // report the fish there.
  if (Platform().IsMobile() && Input::Touches().empty()) return noFish;
  const Camera* camera = Camera::Main();
  if (!camera) throw Error("there is no camera tagged \"MainCamera\"");
  const Collider2D* collider = OverlapPoint(camera->ScreenToWorldPoint({Input::PointerPosition(), 0}));
  const auto* fish = collider ? FishController::Of(collider->Owner()) : nullptr;
  // A collider that belongs to no fish gives the same "0" as empty space.
  return fish ? fish->Name() : noFish;
}

bool IsPointerOverUIObject() { return !EventSystem::Current() || EventSystem::Current()->IsPointerOverUI(); }

Vector3 ScreenPointToWorldPointInRectangle(Transform& canvas, Camera* camera) {
  return fenmo::ScreenPointToWorldPointInRectangle(canvas, Input::PointerPosition(), camera)
      .value_or(Vector3());
}

RaycastHit Check2DHit3D(Vector3 pos2d, Camera& camera2d, Camera& camera3d) {
  int layer = LayerNamed("3D");
  // Projecting through the 2D camera first gives the screen pixel that the 3D camera's ray has to
  // pass through.
  return Raycast(camera3d.ScreenPointToRay(camera2d.WorldToScreenPoint(pos2d)), unlimited,
                 layer < 0 ? allLayers : MaskOf(layer));
}

}  // namespace fenmo::Util
