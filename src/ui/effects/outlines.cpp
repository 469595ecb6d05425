/*
 * Outlines graphics in two ways. OutlineScript hands a colour and a width to the graphic's
 * material and leaves the drawing to the shader. The other classes build the outline into the
 * mesh: CopiedOutline asks its subclass for a list of shifts and adds one coloured copy of the
 * triangles for each.
 */
#include "ui/effects/outlines.h"

#include <algorithm>

namespace fenmo {
namespace {

constexpr int mostSteps = 8;

std::vector<Vector2> GridShifts(int steps) {
  std::vector<Vector2> shifts;
  for (int y = -steps; y <= steps; ++y) {
    for (int x = -steps; x <= steps; ++x) {
      if (x != 0 || y != 0) shifts.push_back(Vector2(x, y) / static_cast<float>(steps));
    }
  }
  return shifts;
}

}  // namespace

void OutlineScript::DeclareFields(Fields& field) {
  field("OutlineColor", OutlineColor);
  field("OutlineWidth", OutlineWidth);
}

void OutlineScript::OnCreate() {
  const Graphic* graphic = GetGraphic();
  if (!graphic) return LogError("No Graphic Component !");
  const Handle<Material>& material = graphic->GetMaterial();
  if (!material) return LogError("No Material !");
  if (!material->UsesShader("Unlit/OutlineShader")) return LogError("Shader is Not Unlit/OutlineShader");

  // Only this method writes the two values, so a later change of the fields does not by itself
  // reach the material.
  material->SetColor("_OutlineColor", OutlineColor);
  material->SetInt("_OutlineWidth", OutlineWidth);
  SetVerticesDirty();
}

void CopiedOutline::DeclareFields(Fields& field) {
  field("color", color);
  field("distance", distance);
}

void CopiedOutline::ModifyMesh(MeshBuilder& mesh) {
  std::vector<Vertex> original = mesh.TriangleStream();
  mesh.Clear();
  for (Vector2 shift : Shifts()) {
    std::vector<Vertex> copy = original;
    for (Vertex& vertex : copy) {
      vertex.position += Vector3(shift * distance, 0);
      // The vertex contributes only its alpha, so the outline fades along with the graphic.
      vertex.color = color * Color32{.a = vertex.color.a};
    }
    mesh.AddTriangleStream(copy);
  }
  // Added last, because triangles later in the mesh are drawn over earlier ones.
  mesh.AddTriangleStream(original);
}

std::vector<Vector2> EightWayOutline::Shifts() const { return GridShifts(1); }

void BoxOutline::DeclareFields(Fields& field) {
  CopiedOutline::DeclareFields(field);
  field("steps", steps);
}

// The lower bound prevents a division by zero in GridShifts; the upper one limits the mesh to 288
// copies.
std::vector<Vector2> BoxOutline::Shifts() const { return GridShifts(std::clamp(steps, 1, mostSteps)); }

void CircleOutline::DeclareFields(Fields& field) {
  CopiedOutline::DeclareFields(field);
  field("rings", rings);
}

std::vector<Vector2> CircleOutline::Shifts() const {
  std::vector<Vector2> shifts;
  int count = std::clamp(rings, 1, mostSteps);
  for (int ring = 1; ring <= count; ++ring) {
    // The number of copies grows with the radius, which keeps their distance along each circle
    // equal. Two rings give 8 + 16 = 24 copies.
    int copies = 8 * ring;
    for (int i = 0; i < copies; ++i) {
      float angle = 360.f * i / copies / degreesPerRadian;
      shifts.push_back(Vector2(std::cos(angle), std::sin(angle)) * (1.f * ring / count));
    }
  }
  return shifts;
}

}  // namespace fenmo
