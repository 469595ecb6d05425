/*
 * Logs an asset the first time it is reported, remembering it weakly and by ownership, so that its
 * place in the set outlasts its expiry.
 */
#include "engine/render/shown.h"

#include <set>

#include "engine/core/log.h"

namespace fenmo {

void ReportUnloadedInUse(Asset& asset) {
  static std::set<std::weak_ptr<Object>, std::owner_less<>> reported;
  if (!reported.insert(asset.weak_from_this()).second) return;
  // Reached only after a new entry, so repeated reports cost one lookup.
  std::erase_if(reported, [](const std::weak_ptr<Object>& each) { return each.expired(); });
  LogError("the {} \"{}\" was unloaded while it is still being drawn", ShortTypeName(typeid(asset)),
           asset.Name());
}

}  // namespace fenmo
