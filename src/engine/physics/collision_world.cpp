/*
 * Keeps a packed array of the enabled 2D colliders and answers contacts, point tests and ray casts
 * from it. A step brings the bodies up to date with their transforms, puts the listening ones into
 * a grid, looks up the bodies there, and reports the pairs that the step before did not have. Add,
 * Remove and Refresh must keep the array and the colliders' slots in agreement.
 */
#include "engine/physics/collision_world.h"

#include <algorithm>

#include "base/prefetch.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace fenmo {
namespace {

bool IsOn(const Collider2D& collider, LayerMask layers) { return layers & MaskOf(collider.Owner().Layer()); }

}  // namespace

CollisionWorld& CollisionWorld::Get() {
  static CollisionWorld world;
  return world;
}

void CollisionWorld::Add(Collider2D& collider) {
  collider.slot_ = bodies_.size();
  bodies_.push_back({.id = ++lastId_, .collider = &collider, .transform = &collider.GetTransform()});
  contacts_.reserve(bodies_.capacity());
  formerContacts_.reserve(bodies_.capacity());
  Refresh(collider);
}

void CollisionWorld::Remove(Collider2D& collider) {
  Body& body = bodies_[collider.slot_];
  // The last body fills the gap, so slots change. That is why contacts, which outlive a step, are
  // compared by id and not by slot.
  body = bodies_.back();
  body.collider->slot_ = collider.slot_;
  bodies_.pop_back();
}

void CollisionWorld::Refresh(Collider2D& collider) {
  Body& body = bodies_[collider.slot_];
  body.offset = collider.offset_;
  body.extent = collider.GetExtent();
  body.isTrigger = collider.isTrigger_;
  body.listens = collider.Owner().GetComponent<TriggerListener>() != nullptr;
  // Forgetting the version makes the next FollowTransform work out the outline anew even if the
  // transform has not moved.
  body.worldVersion.reset();
}

void CollisionWorld::Body::FollowTransform() {
  uint32_t version = transform->WorldVersion();
  if (worldVersion == version) return;
  worldVersion = version;
  const Matrix4& world = transform->LocalToWorld();
  // The matrix's first two columns are where the local axes land, and dropping z casts them onto
  // the XY plane. At x = 10 with a scale of 2, an offset of 1 puts the centre at 12, and a half
  // size of 0.5 becomes 1.
  Vector2 x = world[0];
  Vector2 y = world[1];
  outline = {Vector2(world[3]) + x * offset.x + y * offset.y, x * extent.halfSize.x, y * extent.halfSize.y};
  if (extent.radius > 0)
    outline.radius = extent.radius * std::max(glm::length(world[0]), glm::length(world[1]));
  bounds = outline.GetBounds();
  inWorld = bounds.IsInWorld();
}

// All contacts are found before any is reported, since a listener may add and remove colliders.
void CollisionWorld::Step() {
  formerContacts_.swap(contacts_);
  FindContacts();
  // Both lists are sorted. By index, since a new collider may move them.
  for (size_t i = 0, former = 0; i < contacts_.size(); ++i) {
    while (former < formerContacts_.size() && formerContacts_[former].ids < contacts_[i].ids) ++former;
    // With (1,4) and (3,2) before and (1,4) and (2,5) now, the first pair is passed over and only
    // (2,5) is reported.
    if (former == formerContacts_.size() || formerContacts_[former].ids != contacts_[i].ids)
      Report(contacts_[i]);
  }
}

void CollisionWorld::FindContacts() {
  contacts_.clear();
  listeners_.clear();
  for (uint32_t slot = 0; slot < bodies_.size(); ++slot) {
    // A collider usually sits on a child of what moves, and the parent is known only once the child is here.
    if (slot + 2 * prefetchDistance < bodies_.size()) {
      Prefetch(bodies_[slot + 2 * prefetchDistance].transform);
      Prefetch(bodies_[slot + prefetchDistance].transform->Parent());
    }
    Body& body = bodies_[slot];
    // All bodies must be up to date before the second loop, which compares the outlines of both
    // sides.
    body.FollowTransform();
    if (body.listens && body.inWorld) listeners_.push_back({body.bounds, slot});
  }
  if (listeners_.empty()) return;

  grid_.Fill(listeners_, 2 * UsualSize());
  // Only listeners are in the grid. A pair where both listen is found twice, once from each side,
  // so each hears of the other; a pair where neither does is never found.
  for (const Body& other : bodies_) {
    if (!other.inWorld) continue;
    grid_.ForEachOverlapping(other.bounds, [&](uint32_t slot) {
      const Body& body = bodies_[slot];
      // The same transform means the body itself, which the grid finds too if it listens, or
      // another collider of the same object.
      if (body.transform == other.transform || !(body.isTrigger || other.isTrigger)) return;
      // The grid has compared only the bounds; the exact and dearer test comes last.
      if (body.outline.Overlaps(other.outline))
        contacts_.push_back({{body.id, other.id}, body.collider, other.collider});
    });
  }
  // Step walks both lists side by side and depends on this order.
  std::ranges::sort(contacts_, {}, &Contact::ids);
}

// The median of a sample, so that one screen-wide bomb does not decide it.
float CollisionWorld::UsualSize() const {
  // There must be at least one body, which a listener guarantees. With fewer than 15, some are
  // sampled repeatedly. A body outside the world counts as 0, and Fill puts a lower limit on the
  // cell size should the median be 0.
  std::array<float, 15> sizes{};
  for (size_t i = 0; i < sizes.size(); ++i) {
    const Body& body = bodies_[i * bodies_.size() / sizes.size()];
    if (body.inWorld)
      sizes[i] = std::max(body.bounds.right - body.bounds.left, body.bounds.top - body.bounds.bottom);
  }
  std::ranges::sort(sizes);
  return sizes[sizes.size() / 2];
}

// A collider that an earlier report has switched off or destroyed touches nothing any more.
void CollisionWorld::Report(Contact contact) {
  const auto& components = contact.collider->Owner().Components();
  for (size_t i = 1; i < components.size(); ++i) {
    // Asked again before each component, since the listener before it may have switched off either
    // side.
    if (!contact.collider->IsActiveAndEnabled() || !contact.other->IsActiveAndEnabled()) return;
    if (components[i].get() == contact.collider || !components[i]->IsActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<TriggerListener*>(components[i].get()))
      Guarded([&] { listener->OnTriggerEnter(*contact.other); });
  }
}

Collider2D* CollisionWorld::OverlapPoint(Vector2 point, LayerMask layers) {
  const Outline dot{point};
  const Bounds spot = dot.GetBounds();
  const Body* front = nullptr;
  for (Body& body : bodies_) {
    body.FollowTransform();
    if (!body.inWorld || !spot.Overlaps(body.bounds) || !IsOn(*body.collider, layers) ||
        !dot.Overlaps(body.outline))
      continue;
    // The lowest z is in front; at equal z the one earlier in the array stays.
    if (!front || body.transform->Position().z < front->transform->Position().z) front = &body;
  }
  return front ? front->collider : nullptr;
}

RaycastHit CollisionWorld::Raycast(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers) {
  Vector2 heading = Normalized({direction, 0});
  // A ray that starts inside a collider hits it at once, whatever the maximum distance, with a
  // normal that faces back along the ray. The call also brings every body up to date, and the loop
  // below relies on that.
  if (Collider2D* around = OverlapPoint(origin, layers)) return {around, {origin, 0}, {-heading, 0}};

  RaycastHit nearest;
  // The cap turns an unlimited distance into a finite end point, which the crossing test needs.
  float length = std::min(maxDistance, Bounds::worldRadius);
  if (!(length > 0) || heading == Vector2()) return nearest;
  for (const Body& body : bodies_) {
    if (!body.inWorld || !body.bounds.IsOnLine(origin, heading) || !IsOn(*body.collider, layers)) continue;
    auto crossing = body.outline.Cross(origin, origin + heading * length);
    if (!crossing) continue;
    // The ray now ends at this hit, so later fractions are of what is left: 0.5 of 100 leaves 50,
    // and a further 0.4 leaves 20.
    length *= crossing->fraction;
    nearest = {body.collider, {origin + heading * length, 0}, {crossing->normal, 0}, length};
  }
  return nearest;
}

RaycastHit Raycast2D(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers) {
  return CollisionWorld::Get().Raycast(origin, direction, maxDistance, layers);
}

Collider2D* OverlapPoint(Vector2 point, LayerMask layers) {
  return CollisionWorld::Get().OverlapPoint(point, layers);
}

}  // namespace fenmo
