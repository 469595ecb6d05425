/*
 * Builds a ribbon through the positions afresh at each Draw. One pass measures the length, and a
 * second lays two vertices at each position, with width, colour and u following the share of the
 * length covered. The draw list is given the address of the ribbon, so it must stay unchanged
 * until it is painted.
 */
#include "engine/render/line_renderer.h"

#include "base/error.h"
#include "engine/render/camera.h"

namespace fenmo {

void LineRenderer::SetPositionCount(int count) {
  constexpr int most = 65536;
  if (count < 0 || count > most) throw Error("a line has from 0 to {} positions, not {}", most, count);
  positions_.resize(count);
}

size_t LineRenderer::Checked(int index) const {
  // Tested while still signed, so that -1 is caught before it could turn into a huge size_t.
  if (index < 0 || index >= PositionCount()) {
    throw Error("the line \"{}\" has {} positions, and none numbered {}", Name(), PositionCount(), index);
  }
  return index;
}

Vector3 LineRenderer::WorldPoint(size_t index) const {
  return useWorldSpace ? positions_[index] : GetTransform().TransformPoint(positions_[index]);
}

void LineRenderer::DeclareFields(Fields& field) {
  Renderer::DeclareFields(field);
  field("positions", positions_);
  field("startWidth", startWidth);
  field("endWidth", endWidth);
  field("startColor", startColor);
  field("endColor", endColor);
  field("useWorldSpace", useWorldSpace);
}

void LineRenderer::Draw(const Camera* camera, DrawList& list) {
  float length = 0;
  for (size_t i = 1; i < positions_.size(); ++i) length += glm::distance(WorldPoint(i - 1), WorldPoint(i));
  // Put this way round, the test also refuses a length that is not a number. It stops lines of no
  // extent, which would divide by zero below.
  if (!(length > 0)) return;

  ribbon_.Clear();
  const Transform& eye = camera->GetTransform();
  float covered = 0;
  for (size_t i = 0; i < positions_.size(); ++i) {
    Vector3 point = WorldPoint(i);
    // The first position has nothing arriving and the last nothing leaving, so there the direction
    // comes from one segment alone.
    Vector3 arriving = point - WorldPoint(i > 0 ? i - 1 : i);
    Vector3 leaving = WorldPoint(std::min(i + 1, positions_.size() - 1)) - point;
    covered += glm::length(arriving);
    // Positions at 0, 1 and 4 along a straight line give 0, 0.25 and 1.
    float along = covered / length;

    Vector3 sight = camera->orthographic ? eye.Forward() : point - eye.Position();
    // At right angles to both the line of sight and the mean direction of the two segments, so
    // neighbouring pieces share an edge at a bend.
    Vector3 across = Normalized(glm::cross(sight, Normalized(arriving) + Normalized(leaving)));
    across *= Lerp(startWidth, endWidth, along) / 2;
    Color32 color = ToColor32(Lerp(startColor, endColor, along));
    ribbon_.vertices.push_back({point - across, color, {along, 0}});
    ribbon_.vertices.push_back({point + across, color, {along, 1}});
    if (i == 0) continue;
    // Each position after the first closes the piece behind it: for i = 2 the indices are 2 3 5
    // and 5 4 2.
    for (uint32_t corner : {0, 1, 3, 3, 2, 0}) ribbon_.indices.push_back(2 * (i - 1) + corner);
  }
  DrawWithEachMaterial({.geometry = &ribbon_}, list);
}

}  // namespace fenmo
