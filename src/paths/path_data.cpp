/*
 * Hands out a path's points and curves for the side of the table in play, with a cache slot for
 * each side, so a change of s_upSideDown switches slots and leaves the other side's work intact.
 */
#include "paths/path_data.h"

#include "paths/path_mgr.h"

namespace fenmo {

const std::vector<Vector3>& PathData::GetFlipWayPoints() {
  if (!flipWayPoints) {
    flipWayPoints = wayPoints;
    for (Vector3& point : *flipWayPoints) point *= Vector3(-1, -1, 1);
  }
  return *flipWayPoints;
}

const std::vector<Vector3>& PathData::GetCurWayPoints() {
  return PathMgr::s_upSideDown ? GetFlipWayPoints() : wayPoints;
}

Handle<Curve> PathData::GetCurve() {
  constexpr int accuracy = 5;
  Handle<Curve>& cache = PathMgr::s_upSideDown ? flipCurve : curve;
  if (cache) return cache;
  auto mode = static_cast<Curve::InterpolationMode>(PathMgr::curveInterpolationMode);
  auto built = std::make_shared<Curve>(false, mode, GetCurWayPoints(), accuracy);
  // With 0 or 1 points the curve is handed out but not kept, so the next call builds another; from
  // 2 points on, callers share one.
  if (GetCurWayPoints().size() >= 2) cache = built;
  return built;
}

Handle<CatmullRomCurve> PathData::GetCatmullRomCurve() {
  Handle<CatmullRomCurve>& cache = PathMgr::s_upSideDown ? flipCatMullCurve : catmullCurve;
  if (!cache) {
    auto built = std::make_shared<CatmullRomCurve>(GetCurWayPoints(), PathMgr::subdivisionsXSegment);
    built->FinalizePath(false);
    // Stored only once it is finalized, so an exception on the way leaves the slot empty.
    cache = built;
  }
  return cache;
}

}  // namespace fenmo
