/*
 * Converts between indexed vertices and a plain stream of three vertices to a triangle.
 */
#include "engine/toolkit/mesh_builder.h"

namespace fenmo {

std::vector<Vertex> MeshBuilder::TriangleStream() const {
  std::vector<Vertex> stream;
  stream.reserve(indices.size());
  for (uint32_t index : indices) stream.push_back(vertices[index]);
  return stream;
}

void MeshBuilder::AddTriangleStream(const std::vector<Vertex>& stream) {
  // Vertices left over after the last whole triangle are dropped: of 7, 6 are added.
  for (size_t i = 0; i < stream.size() / 3 * 3; ++i) {
    indices.push_back(vertices.size());
    vertices.push_back(stream[i]);
  }
}

void MeshBuilder::Unweld() {
  // The stream must be copied out before Clear empties its source.
  std::vector<Vertex> stream = TriangleStream();
  Clear();
  AddTriangleStream(stream);
}

}  // namespace fenmo
