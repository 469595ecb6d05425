#pragma once

#include "engine/scene/spawn_pool.h"

// The scripts' pools of bullets, fish and effects.
namespace fenmo::Util {

// A pool far out of sight under `parent`, which keeps at most `amount` unused copies for longer than a
// second. The original takes the pool's name, and is spawned by it. False when the name is taken.
bool CreatePool(const std::string& poolName, Transform* parent, Transform& original, int amount);

void ClearPool(const std::optional<std::string>& poolName);

}  // namespace fenmo::Util
