#include "fish/fish_controller.h"

namespace fenmo {

void FishController::Speed(float speed) {
  if (controller) controller->Speed(speed);
}

void FishController::EnableCollider(bool state) {
  enableCollider = state;
  for (const auto& collider : colliders) {
    if (collider) collider->SetEnabled(state);
  }
}

void FishController::DeclareFields(Fields& field) {
  field("controller", controller);
  field("enableCollider", enableCollider);
}

void FishController::OnCreate() {
  for (BoxCollider2D* collider : Owner().GetComponentsInChildren<BoxCollider2D>())
    colliders.emplace_back(collider);
  if (controller) controller->Init(Owner().RequireComponent<FishPropertyData>());
}

}  // namespace fenmo
