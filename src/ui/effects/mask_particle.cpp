#include "ui/effects/mask_particle.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace fenmo {

void MaskParticle::SetMaskRectTr(Handle<RectTransform> rect) {
  maskRectTr_ = std::move(rect);
  ClipDescendants();
}

void MaskParticle::DeclareFields(Fields& field) {
  field("isUpdate", isUpdate_);
  field("maskRectTr", maskRectTr_);
}

void MaskParticle::OnFrame() {
  if (isUpdate_ && maskRectTr_) WriteClipRange();
}

void MaskParticle::ClipDescendants() {
  if (!maskRectTr_) return;
  constexpr std::string_view shader = "Custom/MaskAdditive";
  for (const SceneObject* object : Owner().Tree()) {
    Renderer* renderer = object == &Owner() ? nullptr : object->GetComponent<Renderer>();
    Handle<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material) continue;
    if (!material->UsesShader(shader)) material->SetShader(Shader::Require(shader));
    if (std::find(materials_.begin(), materials_.end(), material) == materials_.end())
      materials_.push_back(material);
  }
  WriteClipRange();
}

void MaskParticle::WriteClipRange() {
  std::array<Vector3, 4> clipRange = maskRectTr_->WorldCorners();
  for (const Handle<Material>& material : materials_) {
    if (!material) continue;
    material->SetFloat("_MinX", clipRange[0].x);
    material->SetFloat("_MinY", clipRange[0].y);
    material->SetFloat("_MaxX", clipRange[2].x);
    material->SetFloat("_MaxY", clipRange[2].y);
  }
}

}  // namespace fenmo
