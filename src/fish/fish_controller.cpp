/*
 * Finds the controller that a part belongs to and passes the scripts' calls on to the fish's
 * back-end. OnCreate gathers the colliders that EnableCollider later switches, so before it has
 * run that call only records the wish.
 */
#include "fish/fish_controller.h"

namespace fenmo {

// Every hit asks, so this compares types and does without the casts of GetComponentInParent.
const FishController* FishController::Of(const SceneObject& part) {
  // The climb starts at the part itself. An exact type match is enough because the class is final.
  for (const Transform* node = &part.GetTransform(); node; node = node->Parent()) {
    for (const auto& component : node->Owner().Components()) {
      if (&component->Type() == &TypeOf<FishController>())
        return static_cast<const FishController*>(component.get());
    }
  }
  return nullptr;
}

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
  // A state table is demanded only of a fish that has a back-end.
  if (controller) controller->Init(Owner().RequireComponent<FishPropertyData>());
}

}  // namespace fenmo
