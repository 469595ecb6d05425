#pragma once

#include "engine/toolkit/ui_behaviour.h"

namespace fenmo {

// Clips the graphics below its object, and their hits, to the upright rectangle that it covers on the
// root canvas. A canvas that sorts on its own escapes the masks above it.
class RectMask final : public UiBehaviour {
 public:
  void OnCreate() override { GetTransform().EnsureRect(); }
};

}  // namespace fenmo
