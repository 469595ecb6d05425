#pragma once

#include "engine/assets/asset.h"

namespace fenmo {

// Logs an error, once for each asset.
void ReportUnloadedInUse(Asset& asset);

// What to draw with for a texture, sprite, shader, material or mesh: the asset itself, null when none is
// set, or a glaring placeholder when it was unloaded while in use.
template <class T>
T* Shown(const Handle<T>& asset) {
  if (T* live = asset.Get()) return live;
  if (!asset.IsLost()) return nullptr;
  ReportUnloadedInUse(*asset.Remains());
  static std::shared_ptr<T> placeholder = T::MakePlaceholder();
  return placeholder.get();
}

}  // namespace fenmo
