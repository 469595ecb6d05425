#pragma once

#include "engine/render/drawable.h"

namespace fenmo {

// Draws one object with a list of materials.
//
// The shared materials are the ones that it draws with, and others may be using them too. Asking for its
// own first replaces each that is not yet its own by a copy, named with " (Instance)" at the end.
class Renderer : public Drawable {
 public:
  using MaterialList = std::vector<Handle<Material>>;

  // Never empty: a renderer that was given none has the default material.
  const MaterialList& SharedMaterials();
  void SetSharedMaterials(MaterialList materials) { materials_ = std::move(materials); }
  Handle<Material> SharedMaterial() { return SharedMaterials().front(); }
  void SetSharedMaterial(Handle<Material> material);

  const MaterialList& OwnMaterials();
  Handle<Material> OwnMaterial() { return MakeOwn(0); }

  // Goes over the properties of all its materials, without copying them.
  const PropertyBlock& GetPropertyBlock() const { return properties_; }
  void SetPropertyBlock(const PropertyBlock& properties) { properties_ = properties; }

  void DeclareFields(Fields& field) override;

 protected:
  // Appends `item` once for each material, with the property block filled in.
  void DrawWithEachMaterial(DrawItem item, DrawList& list) const;

 private:
  const Handle<Material>& MakeOwn(size_t slot);

  MaterialList materials_;
  std::vector<std::weak_ptr<Material>> copies_;
  PropertyBlock properties_;
};

}  // namespace fenmo
