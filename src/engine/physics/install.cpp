/*
 * Registers the collider types, their abstract bases included, and runs the collision world's step
 * in the frame's Contacts slot.
 */
#include "engine/physics/install.h"

#include "engine/physics/collider_3d.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/frame.h"

namespace fenmo {

void InstallPhysics() {
  RegisterComponents<Collider2D, BoxCollider2D, CircleCollider2D, Collider3D, BoxCollider, SphereCollider>();
  FillFrameSlot(FrameSlot::Contacts, [] { CollisionWorld::Get().Step(); });
}

}  // namespace fenmo
