/*
 * Finds the nearest 3D collider that a ray enters. Enabled colliders stand in one shared array;
 * Raycast walks it and asks those on the wanted layers through Cross. It normalizes the direction
 * first, because the Cross methods read distances straight from dot products.
 */
#include "engine/physics/collider_3d.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace fenmo {
namespace {

// Rays are rare, a tap or an aim, so trying every collider beats keeping a tree up to date.
std::vector<Collider3D*> enabledColliders;

}  // namespace

RaycastHit Raycast(Ray ray, float maxDistance, LayerMask layers) {
  ray.direction = Normalized(ray.direction);
  RaycastHit nearest;
  for (Collider3D* collider : enabledColliders) {
    if (!(layers & MaskOf(collider->Owner().Layer()))) continue;
    RaycastHit hit = collider->Cross(ray);
    // Written as a negation so that a distance that is not a number is turned down as well.
    if (!hit || !(hit.distance <= maxDistance)) continue;
    // Each hit shortens the reach, so only a collider at the same distance or nearer can replace
    // it.
    maxDistance = hit.distance;
    nearest = hit;
  }
  return nearest;
}

void Collider3D::DeclareFields(Fields& field) { field("center", center); }

void Collider3D::OnEnable() {
  slot_ = enabledColliders.size();
  enabledColliders.push_back(this);
}

void Collider3D::OnDisable() {
  // The last collider moves into the gap and learns its new slot, which keeps the array packed but
  // not in order. If this is the last one, it is merely copied onto itself.
  enabledColliders[slot_] = enabledColliders.back();
  enabledColliders[slot_]->slot_ = slot_;
  enabledColliders.pop_back();
}

RaycastHit Collider3D::HitAt(const Ray& ray, float distance, Vector3 normal) {
  RaycastHit hit;
  hit.collider = this;
  hit.point = ray.origin + ray.direction * distance;
  hit.normal = normal;
  hit.distance = distance;
  return hit;
}

// The ray is inside the box where it is between all three pairs of faces.
RaycastHit BoxCollider::Cross(const Ray& ray) {
  const Transform& transform = GetTransform();
  Vector3 offset = ray.origin - transform.TransformPoint(center);
  Vector3 half = glm::abs(size * transform.WorldScale()) / 2.0f;
  const Vector3 axes[] = {transform.Right(), transform.Up(), transform.Forward()};

  float enter = -unlimited;
  float leave = unlimited;
  Vector3 normal;
  for (int i = 0; i < 3; ++i) {
    float start = glm::dot(offset, axes[i]);
    float speed = glm::dot(ray.direction, axes[i]);
    if (speed == 0) {
      // The ray runs parallel to these two faces. Outside them it can never get in; between them
      // they set no limit.
      if (std::abs(start) > half[i]) return {};
      continue;
    }
    // The ray enters by the face that looks against it. With a half size of 1, a start of -3 and a
    // speed of 1, it enters at (-1 + 3) / 1 = 2 and leaves at (1 + 3) / 1 = 4.
    float side = speed > 0 ? -1 : 1;
    if (float near = (side * half[i] - start) / speed; near > enter) {
      enter = near;
      normal = side * axes[i];
    }
    leave = std::min(leave, (-side * half[i] - start) / speed);
  }
  // The last entry must come no later than the first exit. A negative entry means that the box is
  // behind the ray or around its origin, and neither is a hit.
  return enter >= 0 && enter <= leave ? HitAt(ray, enter, normal) : RaycastHit();
}

void BoxCollider::DeclareFields(Fields& field) {
  Collider3D::DeclareFields(field);
  field("size", size);
}

RaycastHit SphereCollider::Cross(const Ray& ray) {
  Vector3 scale = glm::abs(GetTransform().WorldScale());
  float reach = radius * std::max({scale.x, scale.y, scale.z});
  Vector3 toCenter = GetTransform().TransformPoint(center) - ray.origin;
  float along = glm::dot(toCenter, ray.direction);
  Vector3 aside = toCenter - ray.direction * along;
  // The square of half the chord that the ray cuts. With the centre 5 along and 3 aside and a
  // reach of 5, it is 25 - 9 = 16, so the ray enters at 5 - 4 = 1.
  float depthSquared = reach * reach - glm::dot(aside, aside);
  // Turns down a miss, a sphere behind the origin and an origin inside the sphere.
  if (!(depthSquared >= 0) || along < std::sqrt(depthSquared)) return {};
  float distance = along - std::sqrt(depthSquared);
  return HitAt(ray, distance, Normalized(ray.direction * distance - toCenter));
}

void SphereCollider::DeclareFields(Fields& field) {
  Collider3D::DeclareFields(field);
  field("radius", radius);
}

}  // namespace fenmo
