#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace fenmo {

// Lets a developer try the freeze material and an animation on a model. The running game never calls it.
class TestContext final : public Component {
 public:
  Handle<Material> bingdong3d;

  // Leaves the object's skinned mesh with its first material and `bingdong3d`.
  void SkinMeshMaterialAdd() const;
  void PlayAnimation() const;

  void DeclareFields(Fields& field) override;
  // Either operation, by its name.
  bool Perform(std::string_view operation, const CallArgument&) override;
};

}  // namespace fenmo
