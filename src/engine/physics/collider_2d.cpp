/*
 * Keeps the collision world's copies in step with the colliders. Enabling adds one, disabling
 * removes it, and a changed field refreshes it. A disabled collider needs no refresh, since adding
 * it reads its fields anew.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/collision_world.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

void Collider2D::DeclareFields(Fields& field) {
  field("offset", offset_);
  field("isTrigger", isTrigger_);
}

void Collider2D::OnFieldsAnimated() {
  if (IsActiveAndEnabled()) CollisionWorld::Get().Refresh(*this);
}

void Collider2D::OnEnable() { CollisionWorld::Get().Add(*this); }
void Collider2D::OnDisable() { CollisionWorld::Get().Remove(*this); }

void BoxCollider2D::DeclareFields(Fields& field) {
  Collider2D::DeclareFields(field);
  field("size", size_);
}

void CircleCollider2D::DeclareFields(Fields& field) {
  Collider2D::DeclareFields(field);
  field("radius", radius_);
}

void TriggerListener::OnEnable() {
  // The world remembers whether a collider's object has a listener, so colliders enabled before
  // this one must be read again.
  for (Collider2D* collider : Owner().GetComponents<Collider2D>()) collider->OnFieldsAnimated();
}

}  // namespace fenmo
