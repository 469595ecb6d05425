#pragma once

#include "engine/render/renderer.h"

namespace fenmo {

// Draws a ribbon through its positions, turned to face the camera. The texture's u runs from 0 to 1 along
// it, and v across.
class LineRenderer final : public Renderer {
 public:
  // In world units.
  float startWidth = 1;
  float endWidth = 1;
  Color startColor;
  Color endColor;
  bool useWorldSpace = true;

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // These raise an Error for a number out of range. Positions count from 0.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const { return positions_[Checked(index)]; }
  void SetPosition(int index, Vector3 position) { positions_[Checked(index)] = position; }

  void DeclareFields(Fields& field) override;
  void Draw(const Camera* camera, DrawList& list) override;

 private:
  size_t Checked(int index) const;
  Vector3 WorldPoint(size_t index) const;

  std::vector<Vector3> positions_{{0, 0, 0}, {0, 0, 0}};
  Geometry ribbon_;
};

}  // namespace fenmo
