/*
 * Switches effect objects through one helper that passes over empty handles, so callers may hand
 * in states that have no effect.
 */
#include "fish/effect_objects.h"

namespace fenmo {
namespace {

void Switch(const Handle<SceneObject>& effect, bool active) {
  if (effect) effect->SetActive(active);
}

}  // namespace

// NOLINTBEGIN(performance-unnecessary-value-param)
void Show(EffectList effects) {
  for (const auto& effect : effects) Switch(effect, true);
}

void Hide(EffectList effects) {
  for (const auto& effect : effects) Switch(effect, false);
}

void Restart(Handle<SceneObject> effect) {
  // An object that is already on must go off first to start anew.
  Switch(effect, false);
  Switch(effect, true);
}
// NOLINTEND(performance-unnecessary-value-param)

}  // namespace fenmo
