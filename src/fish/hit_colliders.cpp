/*
 * Turns trigger contacts into calls of a script listener, and the contact of a ray into a vanished
 * fish. Colliders without the hit tag are ignored throughout. The bullet looks for a controller at
 * or above the part, while the other two take the part's parent as the fish and compare it with
 * their own parent.
 */
#include "fish/hit_colliders.h"

#include "engine/core/log.h"
#include "engine/physics/raycast.h"
#include "fish/fish_controller.h"

namespace fenmo {
namespace {

bool IsFishPart(const Component& collider) { return collider.Owner().Tag() == FishController::hitTag; }

// A part is a child of its fish; one without a parent stands for itself.
SceneObject& FishOf(const Component& part) {
  Transform* parent = part.GetTransform().Parent();
  return parent ? parent->Owner() : part.Owner();
}

}  // namespace

void BulletCollider::AttachColliderListener(lua::Function func, bool stay) {
  luaFunc = std::move(func);
  stayCollider = stay;
}

void BulletCollider::OnTriggerEnter(Collider2D& other) {
  if (!luaFunc || !IsFishPart(other)) return;
  const auto* fish = FishController::Of(other.Owner());
  // Comes before the listener is let go of, so a tagged part without a controller does not use up
  // a listener meant for one fish.
  if (!fish) return;
  // Let go of before the call, in which the listener may attach the next one.
  lua::Function listener = stayCollider ? luaFunc : std::exchange(luaFunc, nullptr);
  listener(fish->Name());
}

void FishAttackCollider::EnableAttack(bool state) {
  // Covers a call that comes before OnCreate. Here a collider is required, whereas OnCreate
  // accepts that there is none.
  if (!attacCollider) attacCollider = Owner().RequireComponent<Collider2D>();
  attacCollider->SetEnabled(state);
}

void FishAttackCollider::OnCreate() { attacCollider = Owner().GetComponent<Collider2D>(); }

void FishAttackCollider::OnTriggerEnter(Collider2D& other) {
  const SceneObject& victim = FishOf(other);
  // Parts of one fish share a parent, so comparing the parents' addresses keeps a fish from
  // hitting itself.
  if (!IsFishPart(other) || &victim == &FishOf(*this)) return;
  LogInfo("collider success {}, collider {}", FishOf(*this).Name(), victim.Name());
  if (!luaFunc) return;
  LogInfo("collider fish{}", victim.Name());
  luaFunc(victim.Name());
}

void FishRaycast::DeclareFields(Fields& field) {
  field("distance", distance);
  field("mask", mask);
}

void FishRaycast::OnFrame() {
  RaycastHit hit = Raycast2D(GetTransform().Position(), GetTransform().Forward(), distance);
  if (!hit || !IsFishPart(*hit.collider)) return;
  SceneObject& victim = FishOf(*hit.collider);
  // Only the collider that the ray reports counts: if it belongs to this fish, nothing behind it
  // is looked at in this frame.
  if (&victim == &FishOf(*this)) return;
  LogInfo("hit  {}", victim.Name());
  victim.SetActive(false);
}

}  // namespace fenmo
