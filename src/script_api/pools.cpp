/*
 * Creates and removes named spawn pools, with the name as the only link between the two calls.
 */
#include "script_api/pools.h"

namespace fenmo::Util {

bool CreatePool(const std::string& poolName, Transform* parent, Transform& original, int amount) {
  // Tested before anything is changed, so a refused call leaves the original's name alone.
  if (SpawnPool::Find(poolName)) return false;
  SpawnPool& pool = SpawnPool::Create(poolName, parent);
  pool.GetTransform().SetLocalPosition({10000, 10000, 0});
  original.Owner().SetName(poolName);
  // No copies are made in advance; `amount` limits the unused ones kept, not how many can be
  // spawned.
  pool.AddEntry({.original = original.Owner(), .preloadAmount = 0, .cullAbove = amount, .cullDelay = 1});
  return true;
}

void ClearPool(const std::optional<std::string>& poolName) {
  if (poolName && !poolName->empty()) SpawnPool::DestroyNamed(*poolName);
}

}  // namespace fenmo::Util
