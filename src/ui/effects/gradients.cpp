/*
 * Colours the vertices of a graphic's mesh by where they lie. Extent turns a vertex into a place
 * along a direction, and that into a fraction of the way between two ends, which the effects use
 * to blend their colours. UIFontGradient and Gradient replace the vertex colour, while
 * AngleGradient and CornerGradient multiply it and so keep the graphic's own tint.
 */
#include "ui/effects/gradients.h"

#include <algorithm>

namespace fenmo {
namespace {

// A stretch along a direction.
struct Extent {
  Vector2 direction;
  // The ends start inside out, so that the first vertex sets both.
  float min = INFINITY;
  float max = -INFINITY;

  void TakeIn(const MeshBuilder& mesh) {
    for (const Vertex& vertex : mesh.vertices) {
      min = std::min(min, PlaceOf(vertex));
      max = std::max(max, PlaceOf(vertex));
    }
  }

  float PlaceOf(const Vertex& vertex) const { return glm::dot(Vector2(vertex.position), direction); }
  float FractionAt(const Vertex& vertex) const {
    // With ends at -20 and 60, a vertex at 0 gives 20 / 80 = 0.25. When the ends coincide, 0
    // avoids a division by zero.
    return max > min ? (PlaceOf(vertex) - min) / (max - min) : 0;
  }
};

constexpr Vector2 rightwards(1, 0);
constexpr Vector2 upwards(0, 1);

}  // namespace

void UIFontGradient::DeclareFields(Fields& field) {
  field("topColor", topColor);
  field("bottomColor", bottomColor);
  field("center", center);
}

void UIFontGradient::ModifyMesh(MeshBuilder& mesh) {
  Extent height{upwards};
  height.TakeIn(mesh);
  for (Vertex& vertex : mesh.vertices)
    vertex.color = CenterColor(bottomColor, topColor, height.FractionAt(vertex));
}

Color32 UIFontGradient::CenterColor(Color32 bottom, Color32 top, float time) const {
  if (center == 0) return bottom;
  // Without this, a time of 1 would divide 0 by 0 below.
  if (center == 1) return top;
  Color32 middle = Lerp(bottom, top, 0.5f);
  // The middle colour lies at `center`: with 0.25, a time of 0.625 is halfway from middle to top.
  return time < center ? Lerp(bottom, middle, time / center)
                       : Lerp(middle, top, (time - center) / (1 - center));
}

void Gradient::DeclareFields(Fields& field) {
  field("isVerticaly", isVerticaly);
  field("leftColor", leftColor);
  field("rightColor", rightColor);
}

void Gradient::ModifyMesh(MeshBuilder& mesh) {
  mesh.Unweld();
  // Starting at 0 keeps the local origin within the range: vertices from 10 to 30 are measured
  // from 0, so the first gets a third.
  Extent range{isVerticaly ? upwards : rightwards, 0, 0};
  range.TakeIn(mesh);
  for (Vertex& vertex : mesh.vertices) {
    float t = range.FractionAt(vertex);
    // When vertical, leftColor is the upper one.
    vertex.color = isVerticaly ? Lerp(rightColor, leftColor, t) : Lerp(leftColor, rightColor, t);
  }
}

void AngleGradient::DeclareFields(Fields& field) {
  field("startColor", startColor);
  field("endColor", endColor);
  field("angle", angle);
}

void AngleGradient::ModifyMesh(MeshBuilder& mesh) {
  // The angle is in degrees: 0 runs from left to right, 90 from bottom to top.
  Extent range{{std::cos(angle / degreesPerRadian), std::sin(angle / degreesPerRadian)}};
  range.TakeIn(mesh);
  for (Vertex& vertex : mesh.vertices)
    vertex.color = vertex.color * Lerp(startColor, endColor, range.FractionAt(vertex));
}

void CornerGradient::DeclareFields(Fields& field) {
  field("topLeft", topLeft);
  field("topRight", topRight);
  field("bottomLeft", bottomLeft);
  field("bottomRight", bottomRight);
}

void CornerGradient::ModifyMesh(MeshBuilder& mesh) {
  Rect rect = GetTransform().LocalRect();
  // The ends come from the rectangle and not from the vertices, so the corner colours stay at its
  // corners however little of it the mesh covers.
  Extent width{rightwards, rect.x, rect.Max().x};
  Extent height{upwards, rect.y, rect.Max().y};
  for (Vertex& vertex : mesh.vertices) {
    float x = width.FractionAt(vertex);
    Color32 blend =
        Lerp(Lerp(bottomLeft, bottomRight, x), Lerp(topLeft, topRight, x), height.FractionAt(vertex));
    vertex.color = vertex.color * blend;
  }
}

}  // namespace fenmo
