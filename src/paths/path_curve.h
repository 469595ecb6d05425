#pragma once

#include "paths/path_data.h"

namespace fenmo {

// Turns one follower's run time into positions on its path.
class PathCurve {
 public:
  virtual ~PathCurve() = default;

  // Changes nothing when it raises an Error.
  virtual void Init(PathData& path) = 0;
  // The curve's parameter at that time. A path that takes no time is always at its end.
  virtual float CalcPathPercent(double runTime) = 0;
  virtual Vector3 GetPoint(float per) = 0;
  // Whether the waypoint after `pointID` has been reached; never when there is none.
  virtual bool CheckIfReachNextKeyPoint(int pointID, float pathPercent, double runTime) = 0;
  // The position at that time. Also sets isPointChange.
  virtual Vector3 UpateRunTime(double runTime, int pointID) = 0;

  bool isPointChange = false;
};

// The same time for every segment between waypoints.
class PathSplineCurve final : public PathCurve {
 public:
  void Init(PathData& path) override;
  float CalcPathPercent(double runTime) override;
  Vector3 GetPoint(float per) override { return m_curve->GetPositionOnCurve(per); }
  bool CheckIfReachNextKeyPoint(int pointID, float pathPercent, double runTime) override;
  Vector3 UpateRunTime(double runTime, int pointID) override;

 private:
  std::shared_ptr<Curve> m_curve;
  double m_perSegTime = 0;
};

// The same speed over the whole path.
class PathCatmullRomCurve final : public PathCurve {
 public:
  void Init(PathData& path) override;
  float CalcPathPercent(double runTime) override {
    return m_curve->ConvertToConstantPathPerc(Fraction(runTime), hint_);
  }
  Vector3 GetPoint(float per) override { return m_curve->GetPoint(per); }
  bool CheckIfReachNextKeyPoint(int pointID, float pathPercent, double runTime) override;
  Vector3 UpateRunTime(double runTime, int pointID) override;

 private:
  float Fraction(double runTime) const {
    return m_allRunTime > 0 ? static_cast<float>(runTime / m_allRunTime) : 1;
  }

  std::shared_ptr<const CatmullRomCurve> m_curve;
  double m_allRunTime = 0;
  size_t hint_ = 0;
};

}  // namespace fenmo
