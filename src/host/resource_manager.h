#pragma once

#include <set>

#include "engine/assets/bundle.h"
#include "engine/assets/manifest.h"
#include "engine/render/sprite.h"
#include "host/base.h"

namespace fenmo {

// Loads bundles by name with their dependencies, keeps them, and loads assets out of them. Bundles are
// for update mode: without it every typed load logs an error and gives nothing. Main thread only.
class ResourceManager final : public Manager {
 public:
  static constexpr const char* registryName = ManagerName::Resource;
  static constexpr const char* manifestAssetName = "AssetBundleManifest";

  void InitStartUp();
  void UpdateMainifest();
  // The configuration needs no setting up; the scripts call this all the same.
  void Initialize() {}

  // `path` is the asset's folder. A template with `isPrefab` has a bundle of its own.
  Handle<Object> LoadAsset(std::string_view path, std::string_view assetname);
  Handle<SceneObject> LoadPrefab(std::string_view path, std::string_view assetname, bool isPrefab);
  Handle<Sprite> LoadSprite(std::string_view path, std::string_view assetname);

  // The scripts' LoadTexture, LoadAudioClip, LoadMaterial, LoadVideoClip and LoadText.
  template <class T>
  Handle<T> Load(std::string_view path, std::string_view assetname) {
    return std::static_pointer_cast<T>(LoadFromBundle(path, assetname, false, typeid(T)));
  }

  // A name that matches no bundle is warned of once, with the nearest bundle's name.
  Handle<Bundle> LoadAssetBundle(const std::string& abname);
  // Never loads.
  Handle<Bundle> GetAssetBundle(std::string_view bundleName) const;

  // The marks are for the scripts' own use: unloading ignores them.
  void AddResidentBundleName(const std::optional<std::string>& bundleName);
  void RemoveResidetBundleName(const std::optional<std::string>& bundleName);

  // These keep the assets that are in use, but for ForceClear.
  void UnLoad(const std::string& abname);
  void UnLoadWithDependencies(const std::string& abname);
  void Clear();
  void ForceClear();

  void OnDestroy() override;

 private:
  // A path or name that matches nothing is warned of, once for each.
  std::shared_ptr<Asset> LoadFromBundle(std::string_view path, std::string_view assetname, bool isPrefab,
                                        const std::type_info& type);
  Handle<Bundle> BundleFor(std::string_view path, std::string_view assetname, bool isPrefab,
                           const std::type_info& type);
  // LoadAssetBundle without the warning, for the loads that give words of their own.
  Handle<Bundle> OpenBundle(const std::string& abname);
  void LoadDependencies(const std::string& abname);
  void UnloadAll(Bundle::Assets assets);

  Handle<BundleManifest> manifest;
  Handle<Bundle> manifestBundle;
  StringMap<Handle<Bundle>> bundles;
  StringMap<bool> residentBundleNames;
  // The bundles further up the present chain of dependencies.
  std::set<std::string> loading_;
};

}  // namespace fenmo
