#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// Scales a particle effect as a whole. A scale that is not above 0 is ignored.
class ParticleScaler final : public Component {
 public:
  float particleScale = 1;
  // When set, the object is scaled, and its particles with it. Otherwise the object stays as it is, and the
  // sizes, speeds and reach of the systems on and below it are changed.
  bool alsoScaleGameobject = true;

  void DeclareFields(Fields& field) override;
  void OnFrame() override;

 private:
  // A field, so that the copy of a scaled effect is not scaled again.
  float appliedScale_ = 1;
};

}  // namespace fenmo
