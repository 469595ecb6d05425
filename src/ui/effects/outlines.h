#pragma once

#include "engine/toolkit/mesh_modifier.h"

namespace fenmo {

// Sets up an outline that the shader "Unlit/OutlineShader" draws. It writes to the graphic's shared
// material. The two spare texture coordinates that the shader needs are on every canvas's vertices.
class OutlineScript final : public MeshModifier {
 public:
  Color OutlineColor;
  int OutlineWidth = 0;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void ModifyMesh(MeshBuilder& mesh) override { mesh.Unweld(); }
};

// Outlines a graphic by drawing shifted copies of it, in one colour, behind it. It needs no material.
class CopiedOutline : public MeshModifier {
 public:
  Color32 color{0, 0, 0};
  // How far the copies reach along x and y.
  Vector2 distance{1, 1};

  void DeclareFields(Fields& field) override;
  void ModifyMesh(MeshBuilder& mesh) final;

 private:
  // As fractions of `distance`.
  virtual std::vector<Vector2> Shifts() const = 0;
};

// One copy to each side and each corner.
class EightWayOutline final : public CopiedOutline {
  std::vector<Vector2> Shifts() const override;
};

// A grid of copies, `steps` (1 to 8) from the middle to each side: for thick outlines with square corners.
class BoxOutline final : public CopiedOutline {
 public:
  int steps = 2;

  void DeclareFields(Fields& field) override;

 private:
  std::vector<Vector2> Shifts() const override;
};

// Copies on `rings` (1 to 8) circles: for thick outlines with round corners.
class CircleOutline final : public CopiedOutline {
 public:
  int rings = 2;

  void DeclareFields(Fields& field) override;

 private:
  std::vector<Vector2> Shifts() const override;
};

}  // namespace fenmo
