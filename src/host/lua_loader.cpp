#include "host/lua_loader.h"

#include <utility>

#include "base/error.h"
#include "engine/assets/zip.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "host/bundle_files.h"
#include "host/lua_const.h"
#include "host/util/data_paths.h"

namespace fenmo {
namespace {

std::string WithExtension(std::string name) {
  return name.ends_with(LuaConst::extension) ? name : name.append(LuaConst::extension);
}

void UnloadWithAssets(const Handle<Bundle>& bundle) {
  if (bundle) bundle->Unload(Bundle::Assets::Unload);
}

// A folder stands where the loader found a script, itself or through a link. The reader then raises this, so
// that the error is placed at the line that asked for the script, as any other read error is.
void RefuseFolder(const fs::path& path) {
  std::error_code unknown;
  if (!fs::is_symlink(path, unknown))
    throw Error("cannot read \"{}\": it is a folder, not a script", path.string());
  throw Error("cannot read \"{}\": it is a link to the folder \"{}\", not a script", path.string(),
              fs::canonical(path, unknown).string());
}

// Whether a packed top-level bundle holds Main.lua, read from its directory alone.
bool HoldsMain(const fs::path& packed) {
  try {
    ZipReader archive(packed, GetBuffKeyLen());
    return std::ranges::any_of(
        archive.Names(), [](const std::string& name) { return ToLower(FileNameOf(name)) == "main.lua"; });
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

LuaFileUtils& LuaFileUtils::Instance() {
  static auto& plain = *new LuaFileUtils;
  if (!instance) instance = &plain;
  return *instance;
}

std::optional<Bytes> LuaFileUtils::ReadFile(const std::string& fileName) {
  if (beZip) return ReadZipFile(fileName);
  std::optional<std::string> path = FindFile(fileName);
  if (path && FolderExists(*path)) RefuseFolder(*path);
  if (!path || !FileExists(*path)) return std::nullopt;
  return fenmo::ReadFile(*path);
}

void LuaFileUtils::OnSyntaxError(const std::string& fileName, const std::string& error) const {
  // A bundle checks its own data as it is read.
  if (beZip) return;
  std::optional<std::string> path = FindFile(fileName);
  if (path && !path->empty()) Bundle::ReportDamage(*path, error);
}

std::optional<std::string> LuaFileUtils::FindFile(const std::string& fileName) const {
  if (fileName.empty()) return "";
  std::string name = WithExtension(fileName);
  if (fs::path(name).is_absolute()) return name;
  // A folder in a script's place is found too, as Lua's own search would find it, so that reading it fails
  // with what it is rather than passing for a script that is not there.
  for (const std::string& pattern : searchPaths) {
    std::string path = pattern.substr(0, pattern.rfind('?')) + name;
    if (FileExists(path) || FolderExists(path)) return path;
  }
  return std::nullopt;
}

bool LuaFileUtils::HasFile(const std::string& fileName) const {
  if (!beZip) {
    std::optional<std::string> path = FindFile(fileName);
    return path && (FileExists(*path) || FolderExists(*path));
  }
  auto [bundle, assetName] = ZipEntryOf(fileName);
  return bundle && bundle->Has(assetName, typeid(TextAsset));
}

std::pair<Bundle*, std::string> LuaFileUtils::ZipEntryOf(const std::string& fileName) const {
  size_t slash = fileName.rfind('/');
  bool inFolder = slash != fileName.npos && slash > 0;
  auto entry = zipMap.find(LuaBundleNameOf(inFolder ? fileName.substr(0, slash) : ""));
  if (entry == zipMap.end() || !entry->second) return {nullptr, ""};
  return {entry->second.Get(), WithExtension(inFolder ? fileName.substr(slash + 1) : fileName)};
}

std::optional<Bytes> LuaFileUtils::ReadZipFile(const std::string& fileName) {
  auto [bundle, assetName] = ZipEntryOf(fileName);
  if (!bundle) return std::nullopt;
  Handle<TextAsset> luaCode = bundle->Load<TextAsset>(assetName);
  if (!luaCode) {
    LogError("LuaFileUtils Load failed luaCode is null fileName = {0}", assetName);
    return std::nullopt;
  }
  Bytes source = luaCode->Content();
  luaCode->Unload();
  return source;
}

std::string LuaFileUtils::WhereTopLevelScriptsAre() const {
  if (beZip) {
    return fmt::format("in bundle mode it would be in the bundle \"{}\", which {}", AppConst::InitLuaBundle,
                       ContainsBundle(AppConst::InitLuaBundle) ? "does not hold it" : "did not open");
  }
  std::vector<std::string> folders;
  for (const std::string& pattern : searchPaths) folders.push_back(pattern.substr(0, pattern.rfind("/?")));
  std::string where = "in folder mode scripts are looked for in " + Listed(folders);
  // Bundle mode was turned off at the start, for want of the folder.
  if (AppConst::LuaBundleMode) return where + ", as the data folder that bundle mode reads does not exist";
  // Packed scripts, as the packer writes them, are there but never read. Only those that hold Main.lua
  // explain why it was not found.
  for (const fs::path& folder : {Util::DataPath(), Platform().StreamingAssetsPath()}) {
    const fs::path packed = folder / AppConst::InitLuaBundle;
    if (FileExists(packed) && HoldsMain(packed)) {
      return fmt::format(
          "{}; {} holds packed scripts, which only bundle mode reads: set LuaBundleMode to "
          "\"true\" in config.txt to read them",
          where, packed.string());
    }
  }
  return where;
}

Handle<Bundle> LuaFileUtils::LoadLuaBundle(const std::string& bundleName) {
  Handle<Bundle> bundle = LoadBundleNamed(bundleName);
  if (bundle) AddSearchBundle(bundleName, bundle);
  return bundle;
}

Handle<Bundle> LuaFileUtils::LoadBundleFromPath(const fs::path& path) { return LoadFromFile(path); }

void LuaFileUtils::AddSearchBundle(const std::string& name, const Handle<Bundle>& bundle) {
  Handle<Bundle> replaced = std::exchange(zipMap[name], bundle);
  if (replaced != bundle) UnloadWithAssets(replaced);
}

void LuaFileUtils::Dispose() {
  if (instance != this) return;
  instance = nullptr;
  searchPaths.clear();
  for (const auto& [name, bundle] : std::exchange(zipMap, {})) UnloadWithAssets(bundle);
}

LuaLoader::LuaLoader() {
  instance = this;
  beZip = AppConst::LuaBundleMode;
}

void LuaLoader::AddBundle(std::string_view bundleName, const Handle<Bundle>& bundle) {
  if (!bundleName.empty() && bundle) AddSearchBundle(ToLower(bundleName), bundle);
}

void LuaLoader::UnLoadBundle() {
  for (const auto& [name, bundle] : zipMap) {
    LogInfo("unload {}", name);
    UnloadWithAssets(bundle);
  }
}

}  // namespace fenmo
