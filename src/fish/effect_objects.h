#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

// Switching effect objects. Missing ones are skipped. Everything is taken by value, because switching an
// object runs its hooks, and those may change the list that it came from.
namespace fenmo {

using EffectList = std::vector<Handle<SceneObject>>;

void Show(EffectList effects);
void Hide(EffectList effects);

// Off and on again, which starts its particles and animations afresh.
void Restart(Handle<SceneObject> effect);

}  // namespace fenmo
