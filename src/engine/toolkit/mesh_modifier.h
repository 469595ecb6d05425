#pragma once

#include "engine/toolkit/graphic.h"

namespace fenmo {

// Changes the mesh of the graphic on its object each time that is rebuilt. The enabled modifiers of an
// object run in the order of its components.
class MeshModifier : public UiBehaviour {
 public:
  virtual void ModifyMesh(MeshBuilder& mesh) = 0;

  Graphic* GetGraphic() const { return Owner().GetComponent<Graphic>(); }

  // An override calls these too.
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
  void OnFieldsAnimated() override { SetVerticesDirty(); }

 protected:
  void SetVerticesDirty() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
  }
};

}  // namespace fenmo
