/*
 * Keeps vertices and indices in device buffers and draws ranges of them. A mesh gets its copy the
 * first time Of is called, with its normals in a buffer of their own; the painter's stream is
 * filled anew for each batch and has none. The constructor records the layout in the vertex array
 * once, so Fill replaces contents and Draw has only to bind.
 */
#include "engine/render/gpu/gpu_mesh.h"

#include <cstddef>

namespace fenmo {
namespace {

// As the shaders' preamble numbers them.
enum Attribute { position, color, uv, uv1, uv2, normal };

void Point(Attribute attribute, int size, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Integer types are normalized, so a colour byte of 255 reaches the shader as 1.
  glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

template <class T>
void Send(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

}  // namespace

GpuMesh& GpuMesh::Of(Mesh& mesh) {
  if (!mesh.gpu_) {
    auto copy = std::make_unique<GpuMesh>();
    copy->Fill(mesh.GetGeometry(), GL_STATIC_DRAW);
    Send(GL_ARRAY_BUFFER, copy->normals_, mesh.Normals(), GL_STATIC_DRAW);
    // Fill has left this copy's vertex array bound and Send the buffer of normals. The pointer is
    // recorded from both, so the order matters.
    Point(normal, 3, GL_FLOAT, sizeof(Vector3), 0);
    mesh.gpu_ = std::move(copy);
  }
  return static_cast<GpuMesh&>(*mesh.gpu_);
}

GpuMesh::GpuMesh() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Point(position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Point(color, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  Point(uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Point(uv1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv1));
  Point(uv2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv2));
  // Read wherever no array of normals is enabled. The value belongs to the context, not to the
  // vertex array.
  glVertexAttrib3f(normal, 0, 0, -1);
}

void GpuMesh::Fill(const Geometry& geometry, GLenum usage) {
  // The binding of the index buffer is part of the vertex array, so this must come before the
  // indices are sent.
  glBindVertexArray(layout_);
  Send(GL_ARRAY_BUFFER, vertices_, geometry.vertices, usage);
  Send(GL_ELEMENT_ARRAY_BUFFER, indices_, geometry.indices, usage);
}

void GpuMesh::Draw(Mesh::Part part) const {
  glBindVertexArray(layout_);
  // The offset is in bytes: a part that starts at index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(part.first * sizeof(uint32_t)));
}

}  // namespace fenmo
