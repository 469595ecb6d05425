#include "engine/physics/collision_world.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace fenmo {
namespace {

// The tree cannot hold infinities or NaN, so a collider beyond this is nowhere, and no ray is longer.
constexpr float worldRadius = 1e7f;

bool IsInWorld(Vector2 point) { return std::abs(point.x) < worldRadius && std::abs(point.y) < worldRadius; }

b2AABB BoundsOf(const Outline& outline) {
  Vector2 low = outline.center - outline.Reach();
  Vector2 high = outline.center + outline.Reach();
  return {{low.x, low.y}, {high.x, high.y}};
}

bool IsOn(const Collider2D& collider, LayerMask layers) { return layers & MaskOf(collider.Owner().Layer()); }

// The tree calls its visitors by these names.
template <class Visit>
struct TreeVisitor {
  bool QueryCallback(int proxy) {
    visit(proxy);
    return true;
  }
  float RayCastCallback(const b2RayCastInput&, int proxy) { return visit(proxy); }

  Visit visit;
};

template <class Visit>
TreeVisitor(Visit) -> TreeVisitor<Visit>;

}  // namespace

CollisionWorld& CollisionWorld::Get() {
  static CollisionWorld world;
  return world;
}

void CollisionWorld::Add(Collider2D& collider) {
  collider.slot_ = bodies_.size();
  bodies_.push_back({.id = ++lastId_, .collider = &collider, .transform = &collider.GetTransform()});
  touching_.reserve(bodies_.capacity());
  touchedBefore_.reserve(bodies_.capacity());
  begun_.reserve(bodies_.capacity());
  Refresh(collider);
}

void CollisionWorld::Remove(Collider2D& collider) {
  Body& body = bodies_[collider.slot_];
  LeaveTree(body);
  body = bodies_.back();
  body.collider->slot_ = collider.slot_;
  if (body.proxy != b2_nullNode) slotOfProxy_[body.proxy] = collider.slot_;
  bodies_.pop_back();
}

void CollisionWorld::Refresh(Collider2D& collider) {
  Body& body = bodies_[collider.slot_];
  body.offset = collider.offset_;
  body.extent = collider.GetExtent();
  body.isTrigger = collider.isTrigger_;
  body.listens |= collider.Owner().GetComponent<TriggerListener>() != nullptr;
  body.worldVersion.reset();
}

void CollisionWorld::FollowTransforms() {
  for (Body& body : bodies_) {
    uint32_t version = body.transform->WorldVersion();
    if (std::exchange(body.worldVersion, version) != version) Place(body);
  }
}

void CollisionWorld::Place(Body& body) {
  const Matrix4& world = body.transform->LocalToWorld();
  Vector2 x = world[0];
  Vector2 y = world[1];
  Vector2 former = body.outline.center;
  body.outline = {Vector2(world[3]) + x * body.offset.x + y * body.offset.y, x * body.extent.halfSize.x,
                  y * body.extent.halfSize.y};
  if (body.extent.radius > 0)
    body.outline.radius = body.extent.radius * std::max(glm::length(world[0]), glm::length(world[1]));
  if (!IsInWorld(glm::abs(body.outline.center) + body.outline.Reach())) return LeaveTree(body);

  if (body.proxy == b2_nullNode) {
    body.proxy = tree_.CreateProxy(BoundsOf(body.outline), nullptr);
    if (body.proxy >= std::ssize(slotOfProxy_)) slotOfProxy_.resize(2 * body.proxy + 1);
    slotOfProxy_[body.proxy] = &body - bodies_.data();
  } else {
    Vector2 step = body.outline.center - former;
    tree_.MoveProxy(body.proxy, BoundsOf(body.outline), {step.x, step.y});
  }
}

void CollisionWorld::LeaveTree(Body& body) {
  if (body.proxy != b2_nullNode) tree_.DestroyProxy(std::exchange(body.proxy, b2_nullNode));
}

template <class Visit>
void CollisionWorld::ForEachOverlapping(const Outline& outline, Visit visit) {
  TreeVisitor visitor{[&](int proxy) {
    const Body& other = bodies_[slotOfProxy_[proxy]];
    if (&other.outline != &outline && outline.Overlaps(other.outline)) visit(other);
  }};
  tree_.Query(&visitor, BoundsOf(outline));
}

// All contacts are found before any is reported, since a listener may add and remove colliders.
void CollisionWorld::Step() {
  FollowTransforms();
  touchedBefore_.swap(touching_);
  touching_.clear();
  begun_.clear();
  for (Body& body : bodies_) {
    if (body.listens) FindContacts(body);
  }
  for (size_t i = 0; i < begun_.size(); ++i) Report(begun_[i]);
}

void CollisionWorld::FindContacts(Body& body) {
  auto before = std::span(touchedBefore_).subspan(body.firstTouch, body.touchCount);
  body.firstTouch = touching_.size();
  if (body.proxy != b2_nullNode) {
    ForEachOverlapping(body.outline, [&](const Body& other) {
      if ((!body.isTrigger && !other.isTrigger) || other.transform == body.transform) return;
      touching_.push_back(other.id);
      if (std::ranges::find(before, other.id) == before.end())
        begun_.push_back({body.collider, other.collider});
    });
  }
  body.touchCount = touching_.size() - body.firstTouch;
}

// A collider that an earlier report has switched off or destroyed touches nothing any more.
void CollisionWorld::Report(Contact contact) {
  const auto& components = contact.collider->Owner().Components();
  for (size_t i = 1; i < components.size(); ++i) {
    if (!contact.collider->IsActiveAndEnabled() || !contact.other->IsActiveAndEnabled()) return;
    if (components[i].get() == contact.collider || !components[i]->IsActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<TriggerListener*>(components[i].get()))
      Guarded([&] { listener->OnTriggerEnter(*contact.other); });
  }
}

Collider2D* CollisionWorld::OverlapPoint(Vector2 point, LayerMask layers) {
  FollowTransforms();
  if (!IsInWorld(point)) return nullptr;
  const Body* front = nullptr;
  ForEachOverlapping({point}, [&](const Body& body) {
    if (!IsOn(*body.collider, layers)) return;
    if (!front || body.transform->Position().z < front->transform->Position().z) front = &body;
  });
  return front ? front->collider : nullptr;
}

RaycastHit CollisionWorld::Raycast(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers) {
  Vector3 heading = Normalized({direction, 0});
  RaycastHit hit;
  if (Collider2D* around = OverlapPoint(origin, layers)) {
    hit.collider = around;
    hit.point = {origin, 0};
    hit.normal = -heading;
    return hit;
  }

  float length = std::min(maxDistance, worldRadius);
  Vector2 end = origin + Vector2(heading) * length;
  if (!IsInWorld(origin) || !(length > 0 && glm::distance(origin, end) > 0)) return hit;
  float nearest = 1;
  TreeVisitor visitor{[&](int proxy) {
    const Body& body = bodies_[slotOfProxy_[proxy]];
    auto crossing = IsOn(*body.collider, layers) ? body.outline.Cross(origin, end) : std::nullopt;
    if (crossing && crossing->fraction <= nearest) {
      nearest = crossing->fraction;
      hit.collider = body.collider;
      hit.distance = nearest * length;
      hit.point = Vector3(origin, 0) + heading * hit.distance;
      hit.normal = {crossing->normal, 0};
    }
    return nearest;
  }};
  tree_.RayCast(&visitor, {{origin.x, origin.y}, {end.x, end.y}, 1});
  return hit;
}

RaycastHit Raycast2D(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers) {
  return CollisionWorld::Get().Raycast(origin, direction, maxDistance, layers);
}

Collider2D* OverlapPoint(Vector2 point, LayerMask layers) {
  return CollisionWorld::Get().OverlapPoint(point, layers);
}

}  // namespace fenmo
