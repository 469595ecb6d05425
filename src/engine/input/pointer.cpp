#include "engine/input/pointer.h"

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
  return ScreenPointToLocalPointInRectangle(rect, position, pressHit.camera.Get());
}

}  // namespace fenmo
