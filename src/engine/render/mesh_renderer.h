#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace fenmo {

// Draws each part of a mesh with the material of the same number. Further materials draw the last part
// again, as layers; further parts take the last material.
class MeshRenderer : public Renderer {
 public:
  Handle<Mesh> mesh;

  void DeclareFields(Fields& field) override;
  void Draw(const Camera* camera, DrawList& list) override;
};

// The mesh of a rigged model, drawn in its rest pose: bones are not animated.
class SkinnedMeshRenderer final : public MeshRenderer {};

}  // namespace fenmo
