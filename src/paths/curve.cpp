/*
 * Evaluates a cubic through or near control nodes and addresses it by fractions of its length.
 * SetPoints stores the nodes and, unless given tables, has CalculateLength integrate the
 * B-spline's speed into them. RecalculateParam searches the tables to turn a fraction into a
 * segment and a parameter within it, and Position blends the four nodes around that place. The
 * tables depend on the nodes, autoClose and the accuracy, so they hold only while these stay the
 * same.
 */
#include "paths/curve.h"

#include <algorithm>
#include <numeric>

#include "base/error.h"
#include "engine/core/log.h"

namespace fenmo {

Curve::Curve(bool closed, InterpolationMode mode, std::vector<Vector3> nodes, int accuracy)
    : interpolationMode(mode), autoClose(closed), interpolateAccracy(accuracy) {
  SetPoints(std::move(nodes));
}

void Curve::SetPoints(std::vector<Vector3> points, const CurveLength* cvlen) {
  if (points.size() < 2) return LogError("Curves:SetPoints: points.Length < 2");
  m_controlNodesPosition = std::move(points);
  if (cvlen) {
    curveLength = *cvlen;
  } else {
    CalculateLength();
  }
}

Vector3 Curve::GetPositionOnCurve(float param) {
  return m_controlNodesPosition.empty() ? Vector3() : Position(RecalculateParam(param));
}

Vector3 Curve::Node(int index) const {
  int count = m_controlNodesPosition.size();
  // Position asks for nodes from i - 1 to i + 2. With four nodes, a closed curve takes -1 as node
  // 3 and 5 as node 1, while an open one repeats its end nodes.
  return m_controlNodesPosition[autoClose ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

Vector3 Curve::Position(Place place) const {
  auto [i, t] = place;
  float t2 = t * t;
  float t3 = t2 * t;
  if (interpolationMode == InterpolationMode::Hermite) {
    Vector3 tangent0 = (Node(i + 1) - Node(i - 1)) * 0.5f;
    Vector3 tangent1 = (Node(i + 2) - Node(i)) * 0.5f;
    return Lerp(Node(i), Node(i + 1), 3 * t2 - 2 * t3) + tangent0 * (t3 - 2 * t2 + t) + tangent1 * (t3 - t2);
  }
  if (interpolationMode != InterpolationMode::BSpline) return {};
  // Paths are authored against these rounded sixths and thirds.
  return Node(i - 1) * (0.5f * t2 - 0.33333f * 0.5f * t3 - 0.5f * t + 0.16667f) +
         Node(i) * (0.5f * t3 - t2 + 0.66667f) + Node(i + 1) * (0.5f * t + 0.5f * t2 - 0.5f * t3 + 0.16667f) +
         Node(i + 2) * (0.33333f * 0.5f * t3);
}

// Of the B-spline, whatever the mode. Measured from the segment's own node, which makes it exactly zero
// where the nodes coincide.
float Curve::Speed(Place place) const {
  auto [i, t] = place;
  auto arm = [this, own = Node(i)](int index) { return Node(index) - own; };
  return glm::length(arm(i - 1) * (t - 0.5f * t * t - 0.5f) + arm(i + 1) * (t - 1.5f * t * t + 0.5f) +
                     arm(i + 2) * (0.5f * t * t));
}

void Curve::CalculateLength() {
  CurveLength tables;
  float step = 1.0f / interpolateAccracy;
  for (int segment = 0; segment < SegmentCount(); ++segment) {
    for (int part = 0; part < interpolateAccracy; ++part) {
      float a = step * part;
      float b = step * (part + 1);
      // Simpson's rule over one part: the speed at both ends and four times that in the middle.
      float simpson =
          (b - a) / 6 * (Speed({segment, a}) + 4 * Speed({segment, (a + b) / 2}) + Speed({segment, b}));
      tables.subSegLength.push_back(simpson);
      tables.lengthOfCurve += simpson;
    }
  }
  if (!std::isfinite(tables.lengthOfCurve)) throw Error("a curve's points must be finite numbers");

  // A curve of no length is shared out evenly, so that its nodes still come one after another.
  for (float& length : tables.subSegLength) {
    length = tables.lengthOfCurve > 0 ? length / tables.lengthOfCurve : 1.0f / tables.subSegLength.size();
  }
  tables.subSegPos = {0};
  std::partial_sum(tables.subSegLength.begin(), tables.subSegLength.end(),
                   std::back_inserter(tables.subSegPos));
  for (size_t node = 0; node < m_controlNodesPosition.size(); ++node) {
    tables.nodePosInCurve.push_back(std::min(tables.subSegPos[node * interpolateAccracy], 1.0f));
  }
  // Rounding can leave the running sum short of 1, and the last node of an open curve is its end.
  // On a closed curve one more segment leads from there back to the first node.
  if (!autoClose) tables.nodePosInCurve.back() = 1;
  curveLength = std::move(tables);
}

Curve::Place Curve::RecalculateParam(float param) {
  const Place end{SegmentCount() - 1, 1};
  if (param <= 0) return {0, 0};
  if (param >= 1) return end;
  if (curveLength.subSegPos.empty()) {
    LogError("Curve.RecalculateParam  Should not call curveLength.CalculateLength(this)!");
    CalculateLength();
  }

  const auto& [lengths, starts, nodes, total] = curveLength;
  // The last start at or below param, which passes over parts of no length, so the division below
  // is not by 0. With an accuracy of 10, half way through part 23 is segment 2 at t = (0.5 + 3) /
  // 10 = 0.35.
  int part = std::ranges::upper_bound(starts, param) - starts.begin() - 1;
  int segment = part / interpolateAccracy;
  if (part >= std::ssize(lengths) || segment > end.segment) return end;
  return {segment, ((param - starts[part]) / lengths[part] + part % interpolateAccracy) / interpolateAccracy};
}

}  // namespace fenmo
