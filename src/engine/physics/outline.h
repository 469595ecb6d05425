#pragma once

#include <cmath>
#include <optional>

#include "engine/core/math.h"

namespace fenmo {

// An axis-aligned box. Touching counts as overlapping.
struct Bounds {
  // Whatever reaches beyond this, or is not a number, is nowhere.
  static constexpr float worldRadius = 1e7f;

  bool IsInWorld() const {
    return left > -worldRadius && bottom > -worldRadius && right < worldRadius && top < worldRadius;
  }
  // With one branch in place of four that cannot be predicted.
  bool Overlaps(const Bounds& other) const {
    return (left <= other.right) & (other.left <= right) & (bottom <= other.top) & (other.bottom <= top);
  }
  // Whether the endless line through `origin` passes through it.
  bool IsOnLine(Vector2 origin, Vector2 heading) const {
    float aside = (left + right - 2 * origin.x) * heading.y - (bottom + top - 2 * origin.y) * heading.x;
    return std::abs(aside) <= (right - left) * std::abs(heading.y) + (top - bottom) * std::abs(heading.x);
  }

  float left = 0, bottom = 0, right = 0, top = 0;
};

// A collider's shape in the world's XY plane: a circle, or the parallelogram that a box casts there.
struct Outline {
  struct Crossing {
    float fraction;
    Vector2 normal;
  };

  Bounds GetBounds() const {
    float reachX = std::abs(halfX.x) + std::abs(halfY.x) + radius;
    float reachY = std::abs(halfX.y) + std::abs(halfY.y) + radius;
    return {center.x - reachX, center.y - reachY, center.x + reachX, center.y + reachY};
  }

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
