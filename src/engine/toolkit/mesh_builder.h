#pragma once

#include "engine/render/geometry.h"

namespace fenmo {

// A graphic's triangles in its local space, while it makes them and its modifiers change them. Images and
// texts add four vertices to a quad: bottom left, top left, top right, bottom right.
struct MeshBuilder : Geometry {
  // Three vertices to a triangle, so six to a quad: its vertices 0, 1, 2, 2, 3, 0.
  std::vector<Vertex> TriangleStream() const;
  void AddTriangleStream(const std::vector<Vertex>& stream);
  // Makes the mesh its own triangle stream, so that no two triangles share a vertex.
  void Unweld();
};

}  // namespace fenmo
