/*
 * Builds quads of two triangles each, adding them after whatever the geometry already holds.
 */
#include "engine/render/geometry.h"

namespace fenmo {

void Geometry::Clear() {
  vertices.clear();
  indices.clear();
}

void Geometry::CloseQuad() {
  // With 8 vertices, first is 4 and the indices are 4 5 6 and 6 7 4. Fewer than four would wrap
  // the unsigned subtraction.
  auto first = static_cast<uint32_t>(vertices.size() - 4);
  for (uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

void Geometry::AddQuad(const Rect& area, const Rect& uv, Color32 color) {
  for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    Vector3 position(area.Min() + area.Size() * corner, 0);
    vertices.push_back({position, color, uv.Min() + uv.Size() * corner, uv.Min(), uv.Max()});
  }
  CloseQuad();
}

}  // namespace fenmo
