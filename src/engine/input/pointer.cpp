#include "engine/input/pointer.h"

#include <cmath>

namespace fenmo {
namespace {

std::vector<PointerCaster> casters;

}  // namespace

void AddPointerCaster(PointerCaster caster) { casters.push_back(std::move(caster)); }

PointerHit CastPointer(Vector2 screenPoint) {
  for (const PointerCaster& caster : casters) {
    if (PointerHit hit = caster(screenPoint); hit.object) return hit;
  }
  return {};
}

std::optional<Vector2> PointerData::LocalPoint(const Transform& rect) const {
  Ray ray = pressHit.screenRay ? pressHit.screenRay(position) : Ray{{position, 0}, {0, 0, 1}};
  Vector3 normal = rect.Forward();
  float approach = glm::dot(ray.direction, normal);
  if (approach == 0) return std::nullopt;
  float distance = glm::dot(rect.Position() - ray.origin, normal) / approach;
  Vector2 local = rect.InverseTransformPoint(ray.origin + ray.direction * distance);
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  return local;
}

}  // namespace fenmo
