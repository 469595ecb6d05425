#pragma once

#include "engine/toolkit/image.h"

namespace fenmo {

// An image whose four corners are moved by offsets.
class UISkewImage final : public Image {
 public:
  // Whether a simple image's texture stays in place under the moved corners, rather than stretching.
  bool NeedVary = false;

  Vector3 OffsetLeftButtom() const { return offsetLeftButtom_; }
  void SetOffsetLeftButtom(Vector3 offset) { Move(offsetLeftButtom_, offset); }
  Vector3 OffsetRightButtom() const { return offsetRightButtom_; }
  void SetOffsetRightButtom(Vector3 offset) { Move(offsetRightButtom_, offset); }
  Vector3 OffsetLeftTop() const { return offsetLeftTop_; }
  void SetOffsetLeftTop(Vector3 offset) { Move(offsetLeftTop_, offset); }
  Vector3 OffsetRightTop() const { return offsetRightTop_; }
  void SetOffsetRightTop(Vector3 offset) { Move(offsetRightTop_, offset); }

  // For vertex i: 0 is left bottom, 1 left top, 2 right top, and any other right bottom.
  Vector3 GetOffsetVector(int i) const;

  void DeclareFields(Fields& field) override;
  void OnPopulateMesh(MeshBuilder& mesh) override;

 private:
  void Move(Vector3& corner, Vector3 offset);

  Vector3 offsetLeftButtom_;
  Vector3 offsetRightButtom_;
  Vector3 offsetLeftTop_;
  Vector3 offsetRightTop_;
};

}  // namespace fenmo
