/*
 * Turns a run time into a point on a path, with one evaluator for each kind of curve. Init takes a
 * share in the path's curve and notes the timing; UpateRunTime then finds the fraction, sets
 * isPointChange if the waypoint after pointID is reached, and returns the point.
 */
#include "paths/path_curve.h"

namespace fenmo {
namespace {

// A curve is a plain record that never ends, so the frame need not check a handle to it.
template <class T>
std::shared_ptr<T> Share(const Handle<T>& curve) {
  return std::static_pointer_cast<T>(curve->shared_from_this());
}

}  // namespace

void PathSplineCurve::Init(PathData& path) {
  m_curve = Share(path.GetCurve());
  m_perSegTime = static_cast<double>(path.pathTime) / (std::ssize(m_curve->Lengths().nodePosInCurve) - 1);
}

float PathSplineCurve::CalcPathPercent(double runTime) {
  const std::vector<float>& nodePos = m_curve->Lengths().nodePosInCurve;
  double segments = runTime / m_perSegTime;
  if (!(m_perSegTime > 0 && segments > -1 && segments < std::ssize(nodePos) - 1)) return 1;
  int k = static_cast<int>(segments);
  // Each segment gets equal time, whatever its length: at 2 s a segment, a run time of 3 s lies
  // half way between the positions of nodes 1 and 2.
  return Lerp(nodePos[k], nodePos[k + 1], segments - k);
}

bool PathSplineCurve::CheckIfReachNextKeyPoint(int pointID, float pathPercent, double) {
  const std::vector<float>& nodePos = m_curve->Lengths().nodePosInCurve;
  return pointID + 1 < std::ssize(nodePos) && pathPercent >= nodePos[pointID + 1];
}

Vector3 PathSplineCurve::UpateRunTime(double runTime, int pointID) {
  float percent = CalcPathPercent(runTime);
  isPointChange = CheckIfReachNextKeyPoint(pointID, percent, runTime);
  return GetPoint(percent);
}

void PathCatmullRomCurve::Init(PathData& path) {
  m_curve = Share(path.GetCatmullRomCurve());
  m_allRunTime = path.pathTime;
}

bool PathCatmullRomCurve::CheckIfReachNextKeyPoint(int pointID, float, double runTime) {
  const std::vector<float>& distances = m_curve->WaypointDistances();
  if (pointID + 1 >= std::ssize(distances)) return false;
  float fraction = Fraction(runTime);
  if (fraction >= 1) return true;
  float target = m_curve->Length() * fraction;
  // Without target > 0, a path of no length, whose distances are all 0, would reach its waypoints
  // at once instead of at its end.
  return target > 0 && target >= distances[pointID + 1];
}

Vector3 PathCatmullRomCurve::UpateRunTime(double runTime, int pointID) {
  float percent = CalcPathPercent(runTime);
  isPointChange = CheckIfReachNextKeyPoint(pointID, percent, runTime);
  return GetPoint(percent);
}

}  // namespace fenmo
