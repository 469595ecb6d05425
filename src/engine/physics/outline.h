#pragma once

#include <glm/common.hpp>

#include <optional>

#include "engine/core/math.h"

namespace fenmo {

// A collider's shape in the world's XY plane: a circle, or the parallelogram that a box casts there.
struct Outline {
  struct Crossing {
    float fraction;
    Vector2 normal;
  };

  // Half the size of its axis-aligned bounds.
  Vector2 Reach() const { return glm::abs(halfX) + glm::abs(halfY) + radius; }

  // Touching counts.
  bool Overlaps(const Outline& other) const;
  // Where the line from `from` to `to` enters. Nothing when it misses or starts inside.
  std::optional<Crossing> Cross(Vector2 from, Vector2 to) const;

  Vector2 center;
  // From the centre to two neighbouring sides; zero for a circle.
  Vector2 halfX;
  Vector2 halfY;
  // Zero for a box. With all three zero it is a point.
  float radius = 0;
};

}  // namespace fenmo
