#pragma once

#include "engine/scene/fields.h"

namespace fenmo {

// Room kept free inside a rectangle. An axis is 0 for x and 1 for y.
struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;

  // Reading starts at the top left.
  float Leading(int axis) const { return axis == 0 ? left : top; }
  float Total(int axis) const { return Leading(axis) + (axis == 0 ? right : bottom); }

  void DeclareFields(Fields& field) {
    field("left", left);
    field("right", right);
    field("top", top);
    field("bottom", bottom);
  }
};

}  // namespace fenmo
