#pragma once

#include "engine/physics/raycast.h"
#include "engine/scene/transform.h"
#include "lua/convert.h"

namespace fenmo::lua {

// A table, whose collider and transform are nil when nothing was hit.
template <>
struct Convert<RaycastHit> : AsTable<RaycastHit> {
  static void Members(const RaycastHit& hit, const Writer& write) {
    write("collider", hit.collider);
    write("transform", hit ? &hit.collider->GetTransform() : nullptr);
    write("point", hit.point);
    write("normal", hit.normal);
    write("distance", hit.distance);
  }
};

}  // namespace fenmo::lua
