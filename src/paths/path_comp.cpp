/*
 * Moves an object along a library path, or off it in an arc, and calls scripts at the binding, at
 * waypoints and at the end. InitPathData must have bound a path before Step moves anything; Step
 * then waits out the delay or hands the scaled time to FollowPath or StepMoveOut, which both place
 * the object through MoveTrans. While moving out, m_runTime and m_allRunTime hold distances
 * instead of seconds. Since a callback may rebind or destroy the follower, state is written before
 * the call.
 */
#include "paths/path_comp.h"

#include <glm/gtc/quaternion.hpp>

#include "base/error.h"
#include "base/prefetch.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "paths/path_mgr.h"

namespace fenmo {
namespace {

double Finite(double number, std::string_view what) {
  if (!std::isfinite(number)) throw Error("the {} must be a finite number, not {}", what, number);
  return number;
}

// The turn about Z that takes +X to `step`; none for no step. A quaternion holds half its angle, and the
// sum of two vectors of one length halves theirs, so no fish pays for an arc cosine, a sine and a cosine.
Quaternion Heading(Vector2 step) {
  float length = glm::length(step);
  if (length < 1e-15f) return {};
  // The sum of (length, 0) and step points along half the angle: for (3, 4) it is (8, 4), at 26.6
  // degrees, half of 53.1. For a step to the left that sum can shrink to zero, so the second form,
  // which lies along the same line, takes over.
  Vector2 half =
      glm::normalize(step.x >= 0 ? Vector2(length + step.x, step.y) : Vector2(step.y, length - step.x));
  return {half.x, 0, 0, half.y};
}

Quaternion Rotation2D(Vector2 step, PathFaceMode mode) {
  const Quaternion flip(0, 0, 1, 0);
  // A step to the left is mirrored first and the result turned half way round about Y: (-1, 0)
  // gets heading 0 and then faces left, still upright.
  return mode == PathFaceMode::Sidescroller2D && step.x < 0 ? flip * Heading({-step.x, step.y})
                                                            : Heading(step);
}

Quaternion TurnTowards(Quaternion from, Quaternion to, float share) {
  return share >= 1 ? to : Slerp(from, to, share);
}

// Turns the direction evenly about the origin while the length changes evenly.
Vector3 ArcBetween(Vector3 from, Vector3 to, float t) {
  Vector3 start = Normalized(from);
  Vector3 end = Normalized(to);
  Vector3 axis = Normalized(glm::cross(start, end));
  if (t >= 1) return to;
  if (axis == Vector3()) {
    if (glm::dot(start, end) >= 0) return Lerp(from, to, t);
    axis = LookRotation(start, {0, 0, 1}) * Vector3(0, 1, 0);  // Opposite points: stay in the screen's plane.
  }
  float angle = std::atan2(glm::length(glm::cross(start, end)), glm::dot(start, end));
  return glm::angleAxis(angle * t, axis) * start * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void PathComp::InitPathData(int id, PathFaceMode mode) {
  PathData* path = PathMgr::Instance().GetPathData(id);
  if (path && path->GetCurWayPoints().size() < 2)
    return LogError("the path {} has fewer than two waypoints", id);
  m_trans = &GetTransform();
  m_pathMode = mode;
  if (!path) return LogError("InitPathData data is null id = {}", id);
  // Comes before the progress along the path is reset, as building a curve can raise an error; the
  // former path then goes on from where it was.
  if (!PrepareEvaluator(*path)) return;

  const std::vector<Vector3>& points = path->GetCurWayPoints();
  m_pathData = path;
  m_allRunTime = path->pathTime;
  m_pathLen = points.size();
  is2DPath = !path->is3D;
  m_runTime = m_Delay = 0;
  m_pointID = 0;
  m_timeScale = 1;
  m_isPause = m_isReachFirstPoint = m_isMoveOut = false;
  timeStamp_ = Time::Real();

  float angle = AngleBetween(points[1] - points[0], {1, 0, 0});
  m_trans->SetLocalEulerAngles({0, 0, angle});
  m_trans->SetPosition(points[0]);
  m_lastPosOnCurve = points[0];
  m_preLocRot = m_trans->LocalRotation();
  onInitDirection(angle);
}

bool PathComp::PrepareEvaluator(PathData& path) {
  PathCurve* evaluator = m_pathCurve;
  if (!evaluator && curveType == CurveType::CatmullRom)
    evaluator = &evaluator_.emplace<PathCatmullRomCurve>();
  if (!evaluator && curveType == CurveType::BSpine) evaluator = &evaluator_.emplace<PathSplineCurve>();
  if (!evaluator) {
    LogError("NOT SUPPORT CURVETYPE {}", static_cast<int>(curveType));
    return false;
  }
  evaluator->Init(path);
  m_pathCurve = evaluator;
  return true;
}

// m_pointID is left alone, so a jump ahead reports the waypoints it passed one a step, and a jump
// back does not repeat those already reported.
void PathComp::UpdateRunTime(double t) {
  m_runTime = Finite(t, "run time");
  if (t > 0) Step(Time::Real());
}

void PathComp::SetTimeScale(float scale) { m_timeScale = Finite(scale, "time scale"); }
void PathComp::SetDelay(double seconds) { m_Delay = Finite(seconds, "delay"); }

void PathComp::StartMoveOut(Vector3 point, float speed) {
  Vector3 start = GetTransform().Position();
  Finite(speed, "speed");
  m_allRunTime = Finite(glm::distance(start, point), "distance");
  moveOut_ = {start, point, speed};
  m_isMoveOut = true;
  m_runTime = m_Delay = 0;
  m_isPause = false;
}

void PathComp::DeclareFields(Fields& field) { field("is2DPath", is2DPath); }

// All fish take the real time at which the frame began, so a school keeps its formation.
void PathComp::OnFrame() { Step(std::max(Time::Unscaled(), timeStamp_)); }

void PathComp::Step(double now) {
  // The stamp moves on even while paused, so that Play does not add the time spent waiting.
  double dt = (now - std::exchange(timeStamp_, now)) * m_timeScale;
  if (!m_pathCurve || m_isPause) return;
  if (m_Delay > 0) {
    m_Delay -= dt;
    // Time left over from the delay counts as travel: a delay of 0.1 s and a step of 0.3 s put
    // m_runTime 0.2 s ahead, which the next step shows.
    if (m_Delay < 0) m_runTime -= std::exchange(m_Delay, 0);
  } else if (m_isMoveOut) {
    StepMoveOut(dt);
  } else {
    FollowPath(dt);
  }
}

void PathComp::FollowPath(double dt) {
  Prefetch(m_trans);
  m_runTime += dt;
  Vector3 point = m_pathCurve->UpateRunTime(m_runTime, m_pointID);
  Vector3 up = is2DPath ? Vector3() : m_trans->Up();
  if (m_lockRotationAxis != 0) point = ApplyLocks(point, up);
  MoveTrans(point, up, s_RotSpeed * dt * m_timeScale);

  if (m_pathCurve->isPointChange && m_pointID + 1 < m_pathLen) {
    ++m_pointID;
    ReportWaypoint();
  } else if (!m_isReachFirstPoint) {
    ReportWaypoint();
  }
  // A path that takes no time has no frames to spread its reports over.
  for (int reported = m_pointID; m_allRunTime <= 0 && !m_isMoveOut && IsLive(); ++reported) {
    if (!m_isReachFirstPoint || m_pointID != reported || m_pointID + 1 >= m_pathLen) break;
    ++m_pointID;
    ReportWaypoint();
  }
  // The end hangs on the last waypoint's report and not on the clock, so after a long frame the
  // waypoints still waiting are reported first. If a callback has bound another path, m_pointID is
  // 0 again and m_pathLen at least 2, so the new path is not ended here.
  if (m_pointID + 1 >= m_pathLen && IsLive()) Finish();
}

void PathComp::StepMoveOut(double dt) {
  m_runTime += moveOut_.speed * dt;
  float fraction = m_allRunTime > 0 ? Clamp01(m_runTime / m_allRunTime) : 1;
  MoveTrans(ArcBetween(moveOut_.start, moveOut_.point, fraction), m_trans->Up(), s_RotSpeed * dt);
  if (fraction >= 1) Finish();
}

// Works in the object's own space: X drops the point's height, Y its sideways part, and Z flattens
// the up vector into the world's XY plane. Locks combine in that order, and the changed point is
// also where the object goes.
Vector3 PathComp::ApplyLocks(Vector3 point, Vector3& up) const {
  auto locks = [this](AxisLockBits axis) { return m_lockRotationAxis & static_cast<int>(axis); };
  if (locks(AxisLockBits::X)) {
    point = m_trans->TransformPoint(m_trans->InverseTransformPoint(point) * Vector3(1, 0, 1));
    up = {0, 1, 0};
  }
  if (locks(AxisLockBits::Y)) {
    Vector3 local = m_trans->InverseTransformPoint(point);
    point = m_trans->TransformPoint({0, local.y, std::abs(local.z)});
  }
  if (locks(AxisLockBits::Z)) up = m_trans->Up() * Vector3(1, 1, 0);
  return point;
}

void PathComp::MoveTrans(Vector3 point, Vector3 up, float turn) {
  Vector3 step = point - std::exchange(m_lastPosOnCurve, point);
  if (is2DPath) {
    m_trans->SetLocalRotation(
        TurnTowards(m_trans->LocalRotation(), Rotation2D(step, m_pathMode) * extraAddRot, turn));
  } else {
    // Without a step there is no direction to look in, so the object keeps its own.
    Vector3 forward = Normalized(step) == Vector3() ? m_trans->Forward() : step;
    m_preLocRot = TurnTowards(m_preLocRot, LookRotation(forward, up), turn);
    // extraRot goes only into the result; kept in m_preLocRot, it would be added again at each
    // step.
    m_trans->SetLocalRotation(m_preLocRot * extraRot);
  }
  m_trans->SetPosition(point);
}

// A listener's error must not keep the fish from finishing.
void PathComp::ReportWaypoint() {
  m_isReachFirstPoint = true;
  if (!onWaypointChange) return;
  PathData& path = *m_pathData;
  float speed = m_pointID < std::ssize(path.animSpeeds) ? path.animSpeeds[m_pointID] : 1;
  auto event = m_pointID < std::ssize(path.pathEvents) ? path.pathEvents[m_pointID] : std::nullopt;
  Guarded([&] { onWaypointChange(m_pointID, speed, event, path.GetCurWayPoints()); });
}

void PathComp::Finish() {
  // Pausing first lets onFinished call Play or bind a new path without being undone.
  m_isPause = true;
  onFinished();
}

}  // namespace fenmo
