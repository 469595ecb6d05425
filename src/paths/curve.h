#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace fenmo {

// The arc-length tables of a Curve. All but the last are fractions of its whole length.
struct CurveLength {
  std::vector<float> subSegLength;
  // Where each sub-segment starts, and then where the last one ends.
  std::vector<float> subSegPos;
  std::vector<float> nodePosInCurve;
  float lengthOfCurve = 0;
};

// A piecewise cubic along control nodes, addressed by fractions of its length. Reading it changes nothing,
// so any number of fish share one.
class Curve final : public Object {
 public:
  // Hermite passes through the nodes and BSpline near them. The others put every position at zero.
  enum class InterpolationMode { Hermite, Bezier, BSpline, Linear, CustomMatrix };

  // The tables cut each segment into `accuracy` parts.
  explicit Curve(int accuracy) : interpolateAccracy(accuracy) {}
  Curve(bool closed, InterpolationMode mode, std::vector<Vector3> nodes, int accuracy);

  // Changing these leaves the tables as they are.
  InterpolationMode interpolationMode = InterpolationMode::BSpline;
  bool autoClose = false;

  // Computes the tables unless `cvlen` gives them. Fewer than two points are logged and ignored.
  void SetPoints(std::vector<Vector3> points, const CurveLength* cvlen = nullptr);
  const CurveLength& Lengths() const { return curveLength; }

  // `param` is clamped to 0..1. Zero without nodes.
  Vector3 GetPositionOnCurve(float param);

 private:
  struct Place {
    int segment;
    float t;
  };

  int SegmentCount() const { return std::ssize(m_controlNodesPosition) + autoClose - 1; }
  Vector3 Node(int index) const;
  Vector3 Position(Place place) const;
  float Speed(Place place) const;
  void CalculateLength();
  Place RecalculateParam(float param);

  std::vector<Vector3> m_controlNodesPosition;
  int interpolateAccracy;
  CurveLength curveLength;
};

}  // namespace fenmo
