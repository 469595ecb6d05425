#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// Clips the renderers below its object to a UI rectangle, by switching their own materials to the shader
// "Custom/MaskAdditive".
class MaskParticle final : public Component {
 public:
  void SetMaskRectTr(Handle<RectTransform> rect);
  // Whether the clipping follows the rectangle from frame to frame.
  void SetMaskUpdate(bool update) { isUpdate_ = update; }

  void DeclareFields(Fields& field) override;
  // "SetMaskRectTr" takes the call's object, and "SetMaskUpdate" the text "true" or "false".
  bool Perform(std::string_view operation, const CallArgument& argument) override;
  void OnEnable() override { ClipDescendants(); }
  void OnFrame() override;

 private:
  void ClipDescendants();
  void WriteClipRange(Material& material) const;

  bool isUpdate_ = false;
  Handle<RectTransform> maskRectTr_;
  std::vector<Handle<Material>> materials_;
};

}  // namespace fenmo
