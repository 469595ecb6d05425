#pragma once

#include "engine/toolkit/mesh_modifier.h"

// Modifiers that colour a graphic's vertices by where they lie. A mesh without extent along a gradient
// takes the colour of its start.
namespace fenmo {

// Replaces the colours, from bottom to top, with the halfway colour at the height `center`.
class UIFontGradient final : public MeshModifier {
 public:
  Color32 topColor;
  Color32 bottomColor{0, 0, 0};
  float center = 0.5f;

  void DeclareFields(Fields& field) override;
  void ModifyMesh(MeshBuilder& mesh) override;

 private:
  Color32 CenterColor(Color32 bottom, Color32 top, float time) const;
};

// Replaces the colours, from left to right or from top to bottom. Its range always takes in the pivot.
class Gradient final : public MeshModifier {
 public:
  bool isVerticaly = false;
  Color32 leftColor{0, 0, 0};
  Color32 rightColor{0, 0, 0};

  void DeclareFields(Fields& field) override;
  void ModifyMesh(MeshBuilder& mesh) override;
};

// Multiplies the colours along a direction: 0 degrees runs to the right, 90 upwards.
class AngleGradient final : public MeshModifier {
 public:
  Color32 startColor;
  Color32 endColor;
  float angle = 0;

  void DeclareFields(Fields& field) override;
  void ModifyMesh(MeshBuilder& mesh) override;
};

// Multiplies the colours by a blend of one colour for each corner of the rectangle.
class CornerGradient final : public MeshModifier {
 public:
  Color32 topLeft, topRight, bottomLeft, bottomRight;

  void DeclareFields(Fields& field) override;
  void ModifyMesh(MeshBuilder& mesh) override;
};

}  // namespace fenmo
