#pragma once

#include <unordered_map>

#include "base/bytes.h"
#include "engine/render/camera.h"
#include "paths/path_data.h"

namespace fenmo {

// A library of paths by their ids, filled by the scripts. Main thread only.
class PathMgr final : public Object {
 public:
  // The one that followers use. It lasts as long as the process.
  static PathMgr& Instance();

  // For a player seated across the table: every path is turned half way round.
  static inline bool s_upSideDown = false;
  // These two go into each curve when it is built. The first is a Curve::InterpolationMode.
  static inline int curveInterpolationMode = 0;
  static inline int subdivisionsXSegment = 10;
  // While a file is read, the larger of the two ratios stretches its own axis.
  static inline Vector2 screenRatio{1, 1};
  static inline bool isStretchPath = true;
  // Only the scripts use it.
  static inline Handle<Camera> faceCamera;

  // Whether InitData has once read the game's path file to its end.
  bool IsInit() const { return isInit_; }
  void InitData();
  // Adds the paths of a path file (see docs/fish.md). Damage or an id that is taken raises an Error, and
  // the paths before it stay.
  void InitByBytes(ByteView bytes);
  void Clear() { m_pathDataDic.clear(); }

  PathData* GetPathData(int id) const;
  // Replaces a path of that id, with a warning.
  PathData& AddPath(int id, float pathTime, std::vector<Vector3> waypoints, PathData::Events pathEvents,
                    std::vector<float> animSpeeds, bool is3D);

 private:
  std::unordered_map<int, std::shared_ptr<PathData>> m_pathDataDic;
  bool isInit_ = false;
};

}  // namespace fenmo
