/*
 * Clips renderers by writing the world corners of a rectangle into their materials. A full pass
 * over the descendants runs on enabling and whenever the rectangle is set; it switches shaders and
 * collects the materials. The pass in each frame only rewrites the range of the collected ones, so
 * a renderer added later waits for the next full pass.
 */
#include "ui/effects/mask_particle.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace fenmo {

// A null rectangle ends the updates, but the materials keep the range written last.
void MaskParticle::SetMaskRectTr(Handle<RectTransform> rect) {
  maskRectTr_ = std::move(rect);
  ClipDescendants();
}

void MaskParticle::DeclareFields(Fields& field) {
  field("isUpdate", isUpdate_);
  field("maskRectTr", maskRectTr_);
}

bool MaskParticle::Perform(std::string_view operation, const CallArgument& argument) {
  if (operation == "SetMaskRectTr") {
    SetMaskRectTr(argument.object ? &argument.object->GetTransform() : nullptr);
  } else if (operation == "SetMaskUpdate") {
    SetMaskUpdate(argument.text == "true");
  } else {
    return false;
  }
  return true;
}

void MaskParticle::OnFrame() {
  if (!isUpdate_ || !maskRectTr_) return;
  for (const Handle<Material>& material : materials_) {
    if (material) WriteClipRange(*material);
  }
}

void MaskParticle::ClipDescendants() {
  if (!maskRectTr_) return;
  constexpr std::string_view shader = "Custom/MaskAdditive";
  for (const SceneObject* object : Owner().Tree()) {
    Renderer* renderer = object == &Owner() ? nullptr : object->GetComponent<Renderer>();
    Handle<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material) continue;
    if (!material->UsesShader(shader)) material->SetShader(Shader::Require(shader));
    WriteClipRange(*material);
    // The full pass can meet the same material again, and a duplicate would be written twice in
    // every frame.
    if (std::find(materials_.begin(), materials_.end(), material) == materials_.end())
      materials_.push_back(material);
  }
}

void MaskParticle::WriteClipRange(Material& material) const {
  // Corners 0 and 2 are opposite: (-2, -1) and (3, 4) give x from -2 to 3 and y from -1 to 4.
  std::array<Vector3, 4> clipRange = maskRectTr_->WorldCorners();
  material.SetFloat("_MinX", clipRange[0].x);
  material.SetFloat("_MinY", clipRange[0].y);
  material.SetFloat("_MaxX", clipRange[2].x);
  material.SetFloat("_MaxY", clipRange[2].y);
}

}  // namespace fenmo
