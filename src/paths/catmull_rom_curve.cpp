/*
 * Builds a Catmull-Rom curve with tables of its length, then answers how to travel it evenly.
 * FinalizePath has to run first, as it fills the segments and tables that the lookups read. A
 * traveller passes its fraction of the length through ConvertToConstantPathPerc and gives the
 * result to GetPoint.
 */
#include "paths/catmull_rom_curve.h"

#include <algorithm>
#include <numeric>

#include "base/error.h"

namespace fenmo {
namespace {

constexpr int mostSubdivisions = 1000;

// The running length of the straight steps between evenly spaced points, from 0.
template <class PointAt>
std::vector<float> RunningLengths(size_t steps, PointAt pointAt) {
  std::vector<float> lengths = {0};
  float step = 1.0f / steps;
  for (size_t i = 1; i <= steps; ++i)
    lengths.push_back(lengths.back() + glm::distance(pointAt(step * (i - 1)), pointAt(step * i)));
  return lengths;
}

}  // namespace

// In differences, so that waypoints which coincide give exactly no motion.
CatmullRomCurve::Cubic::Cubic(Vector3 before, Vector3 from, Vector3 to, Vector3 after)
    : c0(from),
      c1(0.5f * (to - before)),
      c2((before - from) + 2.0f * (to - from) - 0.5f * (after - from)),
      c3(0.5f * (after - before) - 1.5f * (to - from)) {}

void CatmullRomCurve::FinalizePath(bool isClosedPath) {
  size_t n = wps.size();
  if (n < 2) throw Error("a Catmull-Rom path needs two waypoints, but has {}", n);
  if (subdivisionsXSegment < 1 || subdivisionsXSegment > mostSubdivisions) {
    throw Error("subdivisionsXSegment must be from 1 to {}, not {}", mostSubdivisions, subdivisionsXSegment);
  }
  // The neighbours that the end segments lack. An open curve extends its last step outwards and
  // takes wps[1] as the point before wps[0], which makes c1 zero, so the curve leaves its start
  // with no speed. A closed one expects its last waypoint to repeat the first.
  const Vector3 controlPoints[] = {isClosedPath ? wps[n - 2] : wps[1],
                                   isClosedPath ? wps[1] : wps[n - 1] + (wps[n - 1] - wps[n - 2])};

  segments_.clear();
  std::vector<float> wpLengths = {0};
  for (size_t i = 0; i + 1 < n; ++i) {
    const Cubic& cubic = segments_.emplace_back(i == 0 ? controlPoints[0] : wps[i - 1], wps[i], wps[i + 1],
                                                i + 2 == n ? controlPoints[1] : wps[i + 2]);
    wpLengths.push_back(RunningLengths(subdivisionsXSegment, [&](float u) { return cubic.At(u); }).back());
  }
  waypointDistances_.resize(n);
  std::partial_sum(wpLengths.begin(), wpLengths.end(), waypointDistances_.begin());
  lengthsTable = RunningLengths(n * subdivisionsXSegment, [this](float perc) { return GetPoint(perc); });
  length = lengthsTable.back();
  if (!std::isfinite(length)) throw Error("a path's waypoints must be finite numbers");
}

Vector3 CatmullRomCurve::GetPoint(float perc) const {
  int sections = segments_.size();
  float along = Clamp01(perc) * sections;
  // A perc of 1 would otherwise name a segment past the last; here it becomes the last one at u =
  // 1.
  int current = std::min(static_cast<int>(along), sections - 1);
  return segments_[current].At(along - current);
}

float CatmullRomCurve::ConvertToConstantPathPerc(float perc, size_t& hint) const {
  if (!(perc > 0 && perc < 1)) return Clamp01(perc);
  float target = length * perc;
  // Rounding or a path of no length can put target at the end, where the search below would run
  // off the table.
  if (target >= length) return 1;

  size_t steps = lengthsTable.size() - 1;
  if (hint >= steps || lengthsTable[hint] > target) hint = 0;
  while (lengthsTable[hint + 1] <= target) ++hint;
  // The search leaves target at or above one entry and below the next, so the divisor is above 0.
  // With entries 0, 2, 6, 10 and perc 0.5, target is 5, hint 1 and within 0.75, which gives 1.75 /
  // 3.
  float within = (target - lengthsTable[hint]) / (lengthsTable[hint + 1] - lengthsTable[hint]);
  return (static_cast<int>(hint) + within) / static_cast<int>(steps);
}

}  // namespace fenmo
