/*
 * Keeps the registry of asset types and resolves the references that one asset file makes to
 * others. Bundles ask AssetTypesFor which types may take a file, and AssetFile::Resolve goes back
 * to the bundles, so loading one asset may load more in turn.
 */
#include "engine/assets/asset.h"

#include <algorithm>
#include <deque>

#include "base/files.h"
#include "base/utf8.h"
#include "engine/assets/bundle.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

// A deque keeps its elements in place as it grows at the end, and bundles hold pointers to them in
// the keys of their loaded assets.
std::deque<AssetType> assetTypes;

// Takes every file, so it comes after all the others.
const AssetType textType = {&typeid(TextAsset), {"", ".txt", ".bytes", ".lua", ".json"}, [](AssetFile& file) {
                              return std::make_shared<TextAsset>(file.Content());
                            }};

}  // namespace

void Asset::Unload() {
  if (!IsLive()) return;
  MarkDestroyed();
  OnUnload();
}

std::string TextAsset::Text() const { return DecodeText(bytes_); }

AssetFile::AssetFile(Bundle& bundle, std::string path, Bytes content)
    : bundle_(bundle), path_(std::move(path)), content_(std::move(content)) {}

Json AssetFile::ParseJson() const { return Json::Parse(content_, path_); }

Handle<Object> AssetFile::Resolve(const Json& name, const std::type_info& type, bool (*is)(const Object&)) {
  for (const std::string& path : ReferredPaths(path_, name.AsString())) {
    // The file's own bundle comes before newer ones, but a path beside the file is looked for in
    // all of them before the path from the top.
    Bundle* holder = bundle_ && bundle_->HasPath(path, type) ? bundle_.Get() : Bundle::Holding(path, type);
    if (!holder) continue;
    std::shared_ptr<Asset> asset = holder->Load(path, type);
    if (!asset || !is(*asset)) name.Fail(fmt::format("\"{}\" could not be loaded", path));
    return asset;
  }

  std::string problem = fmt::format("there is no {} \"{}\"", ShortTypeName(type), name.AsString());
  std::vector<const AssetType*> types = AssetTypesFor(type);
  // A request for any Asset names no one type whose fallback could stand in, so it fails like a
  // type without one.
  if (type == typeid(Asset) || types.empty() || !types.front()->fallback) name.Fail(problem);
  LogError("{}: {}", path_, problem);
  return types.front()->fallback();
}

void RegisterAssetType(AssetType type) { assetTypes.push_back(std::move(type)); }

std::vector<const AssetType*> AssetTypesFor(const std::type_info& type) {
  std::vector<const AssetType*> serving;
  auto consider = [&](const AssetType& each) {
    if (type == typeid(Asset) || type == *each.type) serving.push_back(&each);
  };
  std::ranges::for_each(assetTypes, consider);
  consider(textType);
  return serving;
}

}  // namespace fenmo
