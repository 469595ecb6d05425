/*
 * Keeps a renderer's materials and turns them into draw items. Slots hold shared materials until
 * MakeOwn puts a copy in one, and copies_ remembers that copy so that later calls leave it alone.
 * A kind of renderer describes its shape in one item, and DrawWithEachMaterial repeats it with the
 * materials and the property overrides.
 */
#include "engine/render/renderer.h"

#include <algorithm>

namespace fenmo {

const Renderer::MaterialList& Renderer::SharedMaterials() {
  if (materials_.empty()) materials_.emplace_back(Material::Default());
  return materials_;
}

void Renderer::SetSharedMaterial(Handle<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
}

const Renderer::MaterialList& Renderer::OwnMaterials() {
  for (size_t slot = 0; slot < SharedMaterials().size(); ++slot) MakeOwn(slot);
  return materials_;
}

const Handle<Material>& Renderer::MakeOwn(size_t slot) {
  const Handle<Material>& material = SharedMaterials()[slot];
  // An expired copy locks to null, which is why an empty slot is tested for first.
  auto isInSlot = [&](const std::weak_ptr<Material>& copy) { return material == copy.lock().get(); };
  if (!material || std::ranges::any_of(copies_, isInSlot)) return material;

  std::shared_ptr<Material> copy = material->Copy();
  copy->SetName(material->Name() + " (Instance)");
  // The list holds weak pointers and so keeps no copy alive; those that are gone are cleared out
  // before it grows.
  std::erase_if(copies_, [](const std::weak_ptr<Material>& each) { return each.expired(); });
  copies_.push_back(copy);
  return materials_[slot] = copy;
}

void Renderer::DeclareFields(Fields& field) {
  Drawable::DeclareFields(field);
  field("materials", materials_);
}

void Renderer::DrawWithEachMaterial(DrawItem item, DrawList& list) const {
  if (!properties_.IsEmpty()) item.properties = &properties_;
  // Without materials the shape still gives one item, with the material as the caller left it.
  if (materials_.empty()) list.push_back(item);
  for (const Handle<Material>& material : materials_) {
    item.material = Shown(material);
    list.push_back(item);
  }
}

}  // namespace fenmo
