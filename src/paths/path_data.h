#pragma once

#include <optional>
#include <string>
#include <vector>

#include "paths/catmull_rom_curve.h"
#include "paths/curve.h"

namespace fenmo {

// One swim path. Main thread only.
class PathData final : public Object {
 public:
  using Events = std::vector<std::optional<std::string>>;

  int id = 0;
  // In seconds, from end to end.
  float pathTime = 0;
  std::vector<Vector3> wayPoints;
  // One for each waypoint, or fewer.
  Events pathEvents;
  std::vector<float> animSpeeds;
  bool is3D = false;
  // The engine's layer for the fish.
  int layer = 1;

  // Each is built at its first use and never again, whatever changes afterwards.
  std::optional<std::vector<Vector3>> flipWayPoints;
  Handle<Curve> curve;
  Handle<Curve> flipCurve;
  Handle<CatmullRomCurve> catmullCurve;
  Handle<CatmullRomCurve> flipCatMullCurve;

  // Turned half way round the Z axis.
  const std::vector<Vector3>& GetFlipWayPoints();

  // These three are mirrored while PathMgr::s_upSideDown is on.
  const std::vector<Vector3>& GetCurWayPoints();
  Handle<Curve> GetCurve();
  Handle<CatmullRomCurve> GetCatmullRomCurve();
};

}  // namespace fenmo
