#pragma once

#include "engine/assets/asset.h"

namespace fenmo {

// Lists, for each bundle, all the bundles that it needs, directly or not. Its file (".manifest.json") is
// an object of arrays: {"prefabs_hall": ["arts_ui", "shaders"]}.
class BundleManifest final : public Asset {
 public:
  explicit BundleManifest(AssetFile& file) { LoadValue(dependencies_, file.ParseJson(), file); }

  std::vector<std::string> AllDependencies(std::string_view bundle) const {
    auto entry = dependencies_.find(bundle);
    return entry == dependencies_.end() ? std::vector<std::string>() : entry->second;
  }

 private:
  StringMap<std::vector<std::string>> dependencies_;
};

}  // namespace fenmo
