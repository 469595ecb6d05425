/*
 * Multiplies the effect by the quotient of the wanted scale and the one last applied, so that a
 * change acts once.
 */
#include "ui/effects/particle_scaler.h"

#include "engine/render/particle_system.h"

namespace fenmo {

void ParticleScaler::DeclareFields(Fields& field) {
  field("particleScale", particleScale);
  field("alsoScaleGameobject", alsoScaleGameobject);
  field("appliedScale", appliedScale_);
}

void ParticleScaler::OnFrame() {
  float factor = particleScale / appliedScale_;
  // Going from 2 to 3 gives 1.5. A rejected factor leaves appliedScale_ untouched, so the next
  // valid scale is still measured from what was really applied.
  if (factor == 1 || factor <= 0 || !std::isnormal(factor)) return;
  appliedScale_ = particleScale;

  if (alsoScaleGameobject) return GetTransform().SetLocalScale(GetTransform().LocalScale() * factor);
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    system->startSize *= factor;
    system->startSizes *= factor;
    system->startSpeed *= factor;
    system->gravity *= factor;
    system->radius *= factor;
  }
}

}  // namespace fenmo
