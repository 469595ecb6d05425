#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace fenmo {

// A uniform Catmull-Rom path through waypoints, with tables for travelling it at constant speed. Once
// finalized it never changes, so any number of fish share one.
class CatmullRomCurve final : public Object {
 public:
  CatmullRomCurve(std::vector<Vector3> waypoints, int subdivisions)
      : wps(std::move(waypoints)), subdivisionsXSegment(subdivisions) {}

  // Builds everything that the rest needs. Raises an Error for fewer than two waypoints, for ones that
  // are not finite, and for subdivisions outside 1 to 1000.
  void FinalizePath(bool isClosedPath);

  float Length() const { return length; }
  // How far along each waypoint is. Being sampled more coarsely, the last falls a little short of Length.
  const std::vector<float>& WaypointDistances() const { return waypointDistances_; }

  // `perc` runs from 0 to 1, with an equal share for each segment.
  Vector3 GetPoint(float perc) const;

  // Turns a fraction of the length into the parameter for GetPoint. A traveller that keeps `hint` from
  // call to call is spared the search.
  float ConvertToConstantPathPerc(float perc, size_t& hint) const;
  float ConvertToConstantPathPerc(float perc) const {
    size_t hint = 0;
    return ConvertToConstantPathPerc(perc, hint);
  }

 private:
  // One segment as a polynomial, lowest power first.
  struct Cubic {
    Cubic(Vector3 before, Vector3 from, Vector3 to, Vector3 after);
    Vector3 At(float u) const { return c0 + (c1 + (c2 + c3 * u) * u) * u; }

    Vector3 c0, c1, c2, c3;
  };

  std::vector<Vector3> wps;
  int subdivisionsXSegment;
  std::vector<Cubic> segments_;
  std::vector<float> waypointDistances_;
  float length = 0;
  // The length up to each of the evenly spaced parameters 0, 1 / n, ..., 1.
  std::vector<float> lengthsTable;
};

}  // namespace fenmo
