#pragma once

#include <glm/common.hpp>

#include "engine/core/math.h"

namespace fenmo {

inline Rect RectBetween(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

inline bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

// Without area when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
  return RectBetween(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

// The smallest upright rectangle around the point of each item.
template <class Items, class PointOf>
Rect BoundsOf(const Items& items, PointOf pointOf) {
  if (std::empty(items)) return {};
  Vector2 min(INFINITY), max(-INFINITY);
  for (const auto& item : items) {
    Vector2 point = pointOf(item);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return RectBetween(min, max);
}

}  // namespace fenmo
