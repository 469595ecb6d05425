#pragma once

#include "engine/assets/asset.h"
#include "engine/render/geometry.h"
#include "engine/render/gpu_copy.h"

namespace fenmo {

// Triangles in parts, each of which can have a material of its own. It never changes once made, so it is
// sent to the graphics device once. Main thread only.
class Mesh final : public Asset {
 public:
  // A run of the indices.
  struct Part {
    size_t first;
    size_t count;
  };

  // Without parts it is all one. Vertices beyond the normals face -Z. Raises an Error for an index that
  // names no vertex.
  explicit Mesh(Geometry geometry, std::vector<Part> parts = {}, std::vector<Vector3> normals = {});

  // From a self-contained ".gltf" or ".glb" file: each primitive is a part, and vertices keep their order.
  static std::shared_ptr<Mesh> Load(AssetFile& file);
  // A unit square.
  static std::shared_ptr<Mesh> MakePlaceholder();

  const Geometry& GetGeometry() const { return geometry_; }
  const std::vector<Vector3>& Normals() const { return normals_; }
  const std::vector<Part>& Parts() const { return parts_; }

 private:
  friend class GpuMesh;

  void OnUnload() override { gpu_.reset(); }

  Geometry geometry_;
  std::vector<Part> parts_;
  std::vector<Vector3> normals_;
  std::unique_ptr<GpuCopy> gpu_;
};

}  // namespace fenmo
