/*
 * Leaves the exact overlap and ray tests to Box2D. Each call builds its shapes on the stack, with
 * the corners about the origin and the centre kept apart in the transform.
 */
#include "engine/physics/outline.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>

namespace fenmo {
namespace {

b2Vec2 ToBox2D(Vector2 vector) { return {vector.x, vector.y}; }

// The outline as a Box2D shape about the origin.
class Shape {
 public:
  explicit Shape(const Outline& outline) : round_(outline.radius > 0) {
    place.SetIdentity();
    place.p = ToBox2D(outline.center);
    circle_.m_radius = outline.radius;

    // The corners are written directly: Box2D's own setter refuses a box that is seen edge-on.
    b2Vec2 x = ToBox2D(outline.halfX);
    b2Vec2 y = ToBox2D(outline.halfY);
    // Box2D expects corners in counterclockwise order. A mirrored box has them the other way
    // round; turning y about restores the order and covers the same area.
    if (b2Cross(x, y) < 0) y = -y;
    box_.m_radius = 0;
    box_.m_count = 4;
    std::ranges::copy(std::array{-x - y, x - y, x + y, y - x}, box_.m_vertices);
    std::ranges::copy(std::array{b2Cross(x, 1), b2Cross(y, 1), b2Cross(1, x), b2Cross(1, y)}, box_.m_normals);
  }

  const b2Shape* Get() const { return round_ ? static_cast<const b2Shape*>(&circle_) : &box_; }

  b2Transform place;

 private:
  bool round_;
  b2CircleShape circle_;
  b2PolygonShape box_;
};

}  // namespace

bool Outline::Overlaps(const Outline& other) const {
  Shape mine(*this);
  Shape theirs(other);
  return b2TestOverlap(mine.Get(), 0, theirs.Get(), 0, mine.place, theirs.place);
}

std::optional<Outline::Crossing> Outline::Cross(Vector2 from, Vector2 to) const {
  // Parallel half axes belong to a point or a box seen edge-on, which has no inside for a ray to
  // enter.
  if (radius == 0 && halfX.x * halfY.y == halfX.y * halfY.x) return std::nullopt;
  Shape shape(*this);
  b2RayCastOutput hit;
  if (!shape.Get()->RayCast(&hit, {ToBox2D(from), ToBox2D(to), 1}, shape.place, 0)) return std::nullopt;
  // The box's normals are as long as its half sides: a half side of (2, 0) gives (0, -2), which
  // must become (0, -1).
  hit.normal.Normalize();
  return Crossing{hit.fraction, {hit.normal.x, hit.normal.y}};
}

}  // namespace fenmo
