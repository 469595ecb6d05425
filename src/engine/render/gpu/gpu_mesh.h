#pragma once

#include "engine/render/gpu/gl_object.h"
#include "engine/render/mesh.h"

namespace fenmo {

// Vertices and indices on the device: a mesh's for good, or a batch's until the next.
class GpuMesh final : public GpuCopy {
 public:
  static GpuMesh& Of(Mesh& mesh);

  GpuMesh();

  void Fill(const Geometry& geometry, GLenum usage);
  void Draw(Mesh::Part part) const;

 private:
  GlVertexArray layout_;
  GlBuffer vertices_;
  GlBuffer indices_;
  GlBuffer normals_;
};

}  // namespace fenmo
