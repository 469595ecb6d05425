#pragma once

#include "engine/render/gizmos.h"

namespace fenmo {

// Marks its object's place with a small green sphere, in the gizmo pass alone.
class DrawGizmos final : public Component, public GizmoSource {
 public:
  void OnDrawGizmos(Gizmos& gizmos) override {
    gizmos.color = {0, 1, 0, 1};
    gizmos.DrawWireSphere(GetTransform().Position(), 0.15f);
  }
};

}  // namespace fenmo
