/*
 * Finds what lies under a screen point by asking the registered casters in turn, unless the cover
 * claims the point first. The casters and the cover are shared by the whole program.
 */
#include "engine/input/pointer.h"

namespace fenmo {
namespace {

std::vector<PointerCaster> casters;
std::function<bool(Vector2)> cover;

}  // namespace

void AddPointerCaster(PointerCaster caster) { casters.push_back(std::move(caster)); }

void SetPointerCover(std::function<bool(Vector2)> covers) { cover = std::move(covers); }
bool IsCovered(Vector2 screenPoint) { return cover && cover(screenPoint); }

PointerHit CastPointer(Vector2 screenPoint) {
  if (IsCovered(screenPoint)) return {};
  for (const PointerCaster& caster : casters) {
    // The first caster that finds an object wins, so the order of adding decides.
    if (PointerHit hit = caster(screenPoint); hit.object) return hit;
  }
  return {};
}

std::optional<Vector2> PointerData::LocalPoint(const Transform& rect) const {
  return ScreenPointToLocalPointInRectangle(rect, position, pressHit.camera.Get());
}

}  // namespace fenmo
