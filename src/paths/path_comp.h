#pragma once

#include <variant>

#include "base/enum_names.h"
#include "engine/scene/transform.h"
#include "lua/function.h"
#include "paths/path_curve.h"

namespace fenmo {

// Only Sidescroller2D differs: it flips a fish that swims left rather than turn it upside down.
enum class PathFaceMode { Ignore, Full3D, TopDown2D, Sidescroller2D };
FENMO_ENUM_NAMES(PathFaceMode, Ignore, Full3D, TopDown2D, Sidescroller2D)

enum class AxisLockBits { X = 2, Y = 4, Z = 8 };
FENMO_ENUM_NAMES(AxisLockBits, X, Y, Z)

// Moves and turns its object along a path of the library. It runs on real time, times its own scale, so
// that fish keep in step with the server whatever the game's clock does. Main thread only.
//
// Any of its callbacks may destroy the object or bind another path.
class PathComp final : public Component {
 public:
  enum class CurveType { BSpine, CatmullRom };

  // The evaluator that a follower takes, for good, when it binds its first path.
  static inline CurveType curveType = CurveType::CatmullRom;
  // A step turns by this share of the way for each second, so at most frame rates by all of it.
  static inline float s_RotSpeed = 250;
  // Follows the turn on a 3D path.
  static inline Quaternion extraRot = FromEuler({0, -90, 0});
  // Only the scripts use these two.
  static inline Vector3 s_DirUpZ{0, 1, -10};
  static inline Vector3 s_DirUpZOf2D{1, 1, 0};

  // A path that is unknown or has fewer than two waypoints is logged, and the former one goes on.
  void InitPathData(int id, PathFaceMode mode);
  // Jumps to that time, at once when it is above 0.
  void UpdateRunTime(double t);
  void Pause() { m_isPause = true; }
  void Kill(bool /*unused*/) { Pause(); }
  void Play() { m_isPause = false; }
  float GetTimeScale() const { return m_timeScale; }
  void SetTimeScale(float scale);
  void SetDelay(double seconds);
  void SetPathMode(PathFaceMode mode) { m_pathMode = mode; }
  // A sum of AxisLockBits.
  void SetLockRotationAxis(int axis) { m_lockRotationAxis = axis; }
  // Leaves the path for `point`, in an arc about the world's origin.
  void StartMoveOut(Vector3 point, float speed);

  void DeclareFields(Fields& field) override;
  void OnFrame() override;

 private:
  struct MoveOut {
    Vector3 start;
    Vector3 point;
    float speed;
  };

  bool PrepareEvaluator(PathData& path);
  void Step(double now);
  void FollowPath(double dt);
  void StepMoveOut(double dt);
  Vector3 ApplyLocks(Vector3 point, Vector3& up) const;
  void MoveTrans(Vector3 point, Vector3 up, float turn);
  void ReportWaypoint();
  void Finish();

  // What every step needs comes first, in the part of a component that the frame loop prefetches.
  Transform* m_trans = nullptr;
  // Points into evaluator_ from the first binding on.
  PathCurve* m_pathCurve = nullptr;
  // The real time of the last step.
  double timeStamp_ = 0;
  double m_runTime = 0;
  double m_allRunTime = 0;
  double m_Delay = 0;
  float m_timeScale = 1;
  int m_pointID = 0;
  int m_pathLen = 0;
  int m_lockRotationAxis = 0;
  PathFaceMode m_pathMode = PathFaceMode::TopDown2D;
  bool m_isPause = false;
  bool m_isReachFirstPoint = false;
  bool m_isMoveOut = false;
  Vector3 m_lastPosOnCurve;
  std::variant<PathCatmullRomCurve, PathSplineCurve> evaluator_;

 public:
  // Set from the path when it is bound.
  bool is2DPath = false;
  // Follows the turn on a 2D path.
  Quaternion extraAddRot;

  // (start angle in degrees), at binding.
  lua::Function onInitDirection;
  // (waypoint from 0, animation speed, event text or nil, waypoints), once for each and at most one a frame.
  lua::Function onWaypointChange;
  // (), at the end of the path or of a move-out.
  lua::Function onFinished;

 private:
  MoveOut moveOut_{};
  // The 3D turn, without extraRot.
  Quaternion m_preLocRot;
  Handle<PathData> m_pathData;
};

FENMO_ENUM_NAMES(PathComp::CurveType, BSpine, CatmullRom)

}  // namespace fenmo
