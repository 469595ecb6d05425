/*
 * Completes a mesh from whatever geometry, parts and normals it is given, and refuses one whose
 * indices point past its vertices.
 */
#include "engine/render/mesh.h"

#include "base/error.h"

namespace fenmo {

Mesh::Mesh(Geometry geometry, std::vector<Part> parts, std::vector<Vector3> normals)
    : geometry_(std::move(geometry)), parts_(std::move(parts)), normals_(std::move(normals)) {
  size_t count = geometry_.vertices.size();
  for (uint32_t index : geometry_.indices) {
    if (index >= count) throw Error("a mesh of {} vertices has no vertex {}", count, index);
  }
  // This leaves at least one part, even for a mesh without indices, so MeshRenderer::Draw can
  // subtract 1 from the number of parts.
  if (parts_.empty()) parts_.push_back({0, geometry_.indices.size()});
  normals_.resize(count, {0, 0, -1});
}

std::shared_ptr<Mesh> Mesh::MakePlaceholder() {
  Geometry square;
  square.AddQuad({-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, {255, 0, 255});
  return std::make_shared<Mesh>(std::move(square));
}

}  // namespace fenmo
