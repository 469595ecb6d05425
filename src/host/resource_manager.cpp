#include "host/resource_manager.h"

#include "base/error.h"
#include "base/scope_exit.h"
#include "engine/assets/missing_asset.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "host/bundle_files.h"
#include "host/sound_manager.h"
#include "host/util/data_paths.h"

namespace fenmo {
namespace {

// The bundle files directly in the folder.
std::vector<std::string> BundlesIn(const fs::path& folder) {
  std::vector<std::string> files = FolderExists(folder) ? ListFiles(folder) : std::vector<std::string>();
  std::erase_if(files, [](const std::string& file) { return Contains(file, "/"); });
  return files;
}

// What a typed load asked for. `isPrefab` is there for a template, whose bundle the flag names.
struct WantedAsset {
  std::string_view path;
  std::string_view assetname;
  std::optional<bool> isPrefab;
};

std::string BundleNameFor(std::string_view path, std::string_view assetname, bool isPrefab) {
  return isPrefab ? BundleNameOf(fmt::format("{}_{}", path, assetname)) : BundleNameOf(path);
}

// What the flag says of a template's bundle, for a load that set it the other way.
std::string_view IsPrefabRule(bool isPrefab) {
  return isPrefab ? "with isPrefab true, a template's bundle is its own, named after path and asset name"
                  : "with isPrefab false, a template's bundle is its folder's, named after the path alone";
}

// How the bundle name asked for is made, for a warning that finds no bundle near it. A name that a script
// gives may be a folder's or, under Prefabs, a template's own; a typed load's flag says which it made.
std::string NamingRule(std::string_view bundleName, const std::optional<WantedAsset>& wanted) {
  constexpr std::string_view spelling = "in lower case and with \"_\" for \"/\"";
  constexpr std::string_view folderRule = "a bundle is named after its folder";
  if (wanted && wanted->isPrefab == true)
    return fmt::format("{}, {}, which fenmo-pack gives only to a template under Prefabs", IsPrefabRule(true),
                       spelling);
  if (wanted && wanted->isPrefab == false) return fmt::format("{}, {}", IsPrefabRule(false), spelling);
  if (!wanted && IsBundledAlone(ReplaceAll(bundleName, "_", "/")))
    return fmt::format("{}, {}, but each template under Prefabs has one of its own, named after its path",
                       folderRule, spelling);
  return fmt::format("{}, {}", folderRule, spelling);
}

// Once for each bundle name that has no file, and for a template's load also for each name that the other
// flag gives: "load fail" names the bundle, but neither the load that wanted it nor the bundle that was
// probably meant. `wanted` is that load, when a typed load asked.
void WarnOfNoBundle(const std::string& bundleName, const std::optional<WantedAsset>& wanted) {
  // The two names of a template's bundle, with isPrefab and without, lie too far apart to be near by
  // spelling; the other one is what a flag set the wrong way meant.
  std::optional<bool> otherFlag =
      wanted && wanted->isPrefab ? std::optional(!*wanted->isPrefab) : std::nullopt;
  std::string otherName = otherFlag ? BundleNameFor(wanted->path, wanted->assetname, *otherFlag) : "";
  static std::set<std::string> warned;
  std::string key = fmt::format("{}\n{}", bundleName, otherName);
  // One that is there but did not open has had its error, which says why. The set is asked first, being
  // cheaper than the files for a load that a script repeats.
  if (warned.contains(key) || HasBundleFile(bundleName)) return;
  warned.insert(std::move(key));
  fs::path installed = Util::DataPath();
  fs::path packaged = Platform().StreamingAssetsPath();
  std::vector<std::string> bundles = BundlesIn(installed);
  std::ranges::move(BundlesIn(packaged), std::back_inserter(bundles));
  std::optional<std::string> nearest = NearestName(bundleName, bundles);
  std::optional<std::string> nearestOther = otherFlag ? NearestName(otherName, bundles) : std::nullopt;
  bool flagIsWrong = nearestOther && (!nearest || EditDistance(otherName, *nearestOther) <
                                                      EditDistance(bundleName, *nearest));
  std::string advice =
      flagIsWrong ? fmt::format("the nearest bundle is \"{}\": {}", *nearestOther, IsPrefabRule(*otherFlag))
      : nearest   ? fmt::format("the nearest bundle is \"{}\"", *nearest)
                  : "none is near it: " + NamingRule(bundleName, wanted);
  std::string load =
      wanted ? fmt::format("nothing matches \"{}\", \"{}\": ", wanted->path, wanted->assetname) : "";
  LogWarning(
      "ResourceManager: {}there is no bundle \"{}\" in the data folder \"{}\" or the package \"{}\"; {}",
      load, bundleName, installed.string(), packaged.string(), advice);
}

// Once in the process: the error of a load outside update mode names the load, but not the remedy.
void WarnOfFolderMode(const std::optional<std::string>& assetPath) {
  static bool warned = false;
  if (std::exchange(warned, true)) return;
  LogWarning(
      "ResourceManager: bundles are opened only in update mode (\"UpdateMode\": \"true\" in config.txt, with "
      "the assets packed into bundles), so its loads give nil; in folder mode, {} finds a loose asset under "
      "Builtin by its path",
      assetPath ? fmt::format("Engine.Load(\"{}\")", *assetPath) : "Engine.Load");
}

}  // namespace

void ResourceManager::InitStartUp() {
  UpdateMainifest();
  if (manifestBundle) manifestBundle->Unload(Bundle::Assets::Keep);
}

void ResourceManager::UpdateMainifest() {
  if (!AppConst::UpdateMode) return;
  auto attempt = [this](auto read, const fs::path& path) {
    if (manifestBundle) manifestBundle->Unload(Bundle::Assets::Unload);
    manifest = nullptr;
    try {
      manifestBundle = read(path);
      if (manifestBundle) manifest = manifestBundle->Load<BundleManifest>(manifestAssetName);
      if (!manifest) throw Error("\"{}\" holds no readable manifest", path.string());
    } catch (const Error& error) {
      LogError("UpdateMainifest e = {}", error.what());
    }
    return static_cast<bool>(manifest);
  };

  fs::path installed = Util::DataPath() / AppConst::AssetDir;
  if (FileExists(installed) && attempt(LoadAndDecode, installed)) return;
  attempt(LoadFromFile, Platform().StreamingAssetsPath() / AppConst::AssetDir);
}

Handle<Object> ResourceManager::LoadAsset(std::string_view path, std::string_view assetname) {
  return AsUsed(Load<Asset>(path, assetname));
}

Handle<SceneObject> ResourceManager::LoadPrefab(std::string_view path, std::string_view assetname,
                                                bool isPrefab) {
  return RootOf(
      std::static_pointer_cast<Template>(LoadFromBundle(path, assetname, isPrefab, typeid(Template))));
}

Handle<Sprite> ResourceManager::LoadSprite(std::string_view path, std::string_view assetname) {
  Handle<Texture> texture = Load<Texture>(path, assetname);
  return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

std::shared_ptr<Asset> ResourceManager::LoadFromBundle(std::string_view path, std::string_view assetname,
                                                       bool isPrefab, const std::type_info& type) {
  Handle<Bundle> bundle = BundleFor(path, assetname, isPrefab, type);
  if (!bundle) return nullptr;
  if (bundle->Has(assetname, type)) return bundle->Load(assetname, type);
  Bundle* lookedIn[] = {bundle.Get()};
  // This load looks in its one bundle, which opening another does not change; for a template the other
  // flag may name the one that holds it.
  std::string remedy;
  if (std::string other = BundleNameFor(path, assetname, !isPrefab);
      type == typeid(Template) && HasBundleFile(other)) {
    remedy = fmt::format("the bundle \"{}\" would hold it: {}", other, IsPrefabRule(!isPrefab));
  }
  WarnOfNoAsset("ResourceManager", fmt::format("{}/{}", path, assetname), type, lookedIn, remedy);
  return nullptr;
}

Handle<Bundle> ResourceManager::BundleFor(std::string_view path, std::string_view assetname, bool isPrefab,
                                          const std::type_info& type) {
  if (!AppConst::UpdateMode) {
    LogRepeatableError(fmt::format("update mode not load {0}, {1}", path, assetname));
    WarnOfFolderMode(fmt::format("{}/{}", path, assetname));
    return nullptr;
  }
  std::string name = BundleNameFor(path, assetname, isPrefab);
  Handle<Bundle> bundle = OpenBundle(name);
  if (!bundle)
    WarnOfNoBundle(name, WantedAsset{path, assetname,
                                     type == typeid(Template) ? std::optional(isPrefab) : std::nullopt});
  return bundle;
}

Handle<Bundle> ResourceManager::LoadAssetBundle(const std::string& abname) {
  Handle<Bundle> bundle = OpenBundle(abname);
  if (bundle) return bundle;
  if (AppConst::UpdateMode) {
    WarnOfNoBundle(abname, std::nullopt);
  } else {
    WarnOfFolderMode(std::nullopt);
  }
  return nullptr;
}

Handle<Bundle> ResourceManager::OpenBundle(const std::string& abname) {
  if (Handle<Bundle> cached = GetAssetBundle(abname)) return cached;
  LoadDependencies(abname);
  Handle<Bundle> bundle = LoadBundleNamed(abname);
  if (bundle) bundles[abname] = bundle;
  return bundle;
}

void ResourceManager::LoadDependencies(const std::string& abname) {
  if (!manifest)
    return LogRepeatableError(
        "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
  loading_.insert(abname);
  ScopeExit loaded([&] { loading_.erase(abname); });
  for (const std::string& dependency : manifest->AllDependencies(abname)) {
    if (!loading_.contains(dependency)) OpenBundle(dependency);
  }
}

Handle<Bundle> ResourceManager::GetAssetBundle(std::string_view bundleName) const {
  auto entry = bundles.find(bundleName);
  return entry == bundles.end() ? nullptr : entry->second;
}

void ResourceManager::AddResidentBundleName(const std::optional<std::string>& bundleName) {
  if (bundleName.value_or("").empty()) return LogError("AddResidentBundleName bundleName is null or empty");
  residentBundleNames[*bundleName] = true;
}

void ResourceManager::RemoveResidetBundleName(const std::optional<std::string>& bundleName) {
  if (bundleName.value_or("").empty()) return LogError("RemoveResidetBundleName bundleName is null or empty");
  residentBundleNames.erase(*bundleName);
}

void ResourceManager::UnLoad(const std::string& abname) {
  if (!AppConst::UpdateMode) return;
  if (Handle<Bundle> bundle = GetAssetBundle(abname)) bundle->Unload(Bundle::Assets::Keep);
  bundles.erase(abname);
}

void ResourceManager::UnLoadWithDependencies(const std::string& abname) {
  UnLoad(abname);
  if (!manifest) return;
  for (const std::string& dependency : manifest->AllDependencies(abname)) UnLoad(dependency);
}

void ResourceManager::Clear() {
  if (!AppConst::UpdateMode) return;
  if (auto* sound = GetSoundManager()) sound->LoadAll();
  UnloadAll(Bundle::Assets::Keep);
}

void ResourceManager::ForceClear() {
  if (AppConst::UpdateMode) UnloadAll(Bundle::Assets::Unload);
}

void ResourceManager::UnloadAll(Bundle::Assets assets) {
  for (const auto& [name, bundle] : std::exchange(bundles, {})) {
    if (bundle) bundle->Unload(assets);
  }
}

void ResourceManager::OnDestroy() {
  manifest = nullptr;
  LogInfo("~ResourceManager was destroy!");
}

}  // namespace fenmo
