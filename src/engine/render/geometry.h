#pragma once

#include <vector>

#include "engine/render/color32.h"

namespace fenmo {

struct Vertex {
  Vector3 position;
  Color32 color;
  // (0, 0) is the texture's bottom-left corner.
  Vector2 uv;
  // Spare channels for shaders. A quad keeps its lowest and highest uv in them, so that a shader can stay
  // within one cell of an atlas.
  Vector2 uv1;
  Vector2 uv2;
};

// Triangles, three indices to each. Every index must name one of the vertices.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Clear();
  // Joins the last four vertices, which go bottom left, top left, top right, bottom right.
  void CloseQuad();
  void AddQuad(const Rect& area, const Rect& uv, Color32 color = {});
};

}  // namespace fenmo
