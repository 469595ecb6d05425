/*
 * Turns source folders into bundle files in memory. A Plan, keyed by bundle name, is the state
 * that the steps share: PlanScripts and PlanAssets fill it through BundleOf, and PlanAssets then
 * records which bundles each one's JSON files refer to. Only when the plan is complete does
 * BuildBundles make the archives and, from the direct dependencies, a manifest of all that a
 * bundle reaches. CheckScripts stands apart: it reads the script folder for itself and touches no
 * plan.
 */
#include "pack/bundles.h"

#include <algorithm>
#include <set>

#include "base/error.h"
#include "base/json.h"
#include "engine/assets/zip.h"
#include "host/bundle_files.h"
#include "host/resource_manager.h"
#include "lua/state.h"

namespace fenmo::pack {
namespace {

using Names = std::set<std::string>;

// What goes into one bundle.
struct Contents {
  // The folder or template that the bundle is named after.
  std::string origin;
  // Keyed by file name alone for scripts, and by the path under the assets folder for assets.
  StringMap<Bytes> files;
  // Direct ones only, and possibly the bundle itself. ManifestOf follows them further and takes
  // the bundle's own name out.
  Names dependencies;
};

using Plan = StringMap<Contents>;

Contents& BundleOf(Plan& plan, const std::string& name, const std::string& origin) {
  Contents& contents = plan.try_emplace(name, Contents{origin}).first->second;
  // Origins include the source root, so a script folder and an asset folder under different roots
  // that come to the same name are refused too, not merged.
  if (contents.origin != origin) {
    throw Error("\"{}\" and \"{}\" would both be the bundle \"{}\": rename one", contents.origin, origin,
                name);
  }
  return contents;
}

// Without editors' and the system's hidden files.
std::vector<std::string> SourceFiles(const fs::path& folder) {
  std::vector<std::string> paths = ListFiles(folder);
  std::erase_if(paths, [](const std::string& path) { return path.starts_with('.') || Contains(path, "/."); });
  return paths;
}

void PlanScripts(const fs::path& root, Plan& plan) {
  Names others;
  for (const fs::path path : SourceFiles(root)) {
    if (path.extension() != ".lua") continue;
    std::string name = LuaBundleNameOf(path.parent_path().string());
    BundleOf(plan, name, root / path.parent_path()).files[path.filename()] = ReadFile(root / path);
    if (name != AppConst::InitLuaBundle) others.insert(name);
  }
  // For a script at the top the parent path is empty, so its origin ends in a slash, as "lua"
  // gives "lua/". The origin here must be spelled alike: BundleOf compares the text, and would
  // otherwise refuse a bundle that already holds those scripts.
  Bytes& list = BundleOf(plan, AppConst::InitLuaBundle, root / "").files[AppConst::LuaBundleFile];
  for (const std::string& name : others) list += name + "\n";
}

// "Arts/clown.sprite.json" may be named as itself, as "Arts/clown.sprite" or as "Arts/clown".
std::vector<std::string> NamesOfAsset(fs::path path) {
  // Lower case, because FindDependencies lowers what it looks up.
  std::vector<std::string> names = {ToLower(path.string())};
  while (path.has_extension()) names.push_back(ToLower(path.replace_extension().string()));
  return names;
}

// Takes values at any depth, but not the keys of objects.
void CollectStrings(const Json& json, Names& strings) {
  if (json.IsString()) strings.insert(json.AsString());
  if (json.IsArray()) {
    for (const Json& item : json.Items()) CollectStrings(item, strings);
  }
  if (json.IsObject()) {
    for (const auto& [key, value] : json.Members()) CollectStrings(value, strings);
  }
}

// Any string that spells an asset's path counts as a reference, so this needs no knowledge of components.
void FindDependencies(Contents& contents, const StringMap<Names>& bundlesByAsset) {
  for (const auto& [path, content] : contents.files) {
    if (!path.ends_with(".json")) continue;
    Names strings;
    CollectStrings(Json::Parse(content, path), strings);
    for (const std::string& text : strings) {
      std::vector<std::string> candidates = ReferredPaths(path, text);
      // A shader may be named without its folder: "Water" is also looked up as "shaders/water".
      candidates.push_back("Shaders/" + text);
      for (const std::string& candidate : candidates) {
        auto holders = bundlesByAsset.find(ToLower(candidate));
        // Assets in several bundles can share a shortened name. All of those bundles become
        // dependencies, since the text does not tell which is meant.
        if (holders != bundlesByAsset.end())
          contents.dependencies.insert(holders->second.begin(), holders->second.end());
      }
    }
  }
}

void PlanAssets(const fs::path& root, Plan& plan) {
  constexpr std::string_view templateEnd = ".template.json";
  StringMap<Names> bundlesByAsset;
  for (const std::string& path : SourceFiles(root)) {
    bool alone = IsBundledAlone(path) && path.ends_with(templateEnd);
    // "Prefabs/Boat.template.json" loses the 14 characters of its ending and gives "Prefabs/Boat",
    // while "Arts/Fish/clown.png" gives "Arts/Fish".
    std::string origin =
        alone ? path.substr(0, path.size() - templateEnd.size()) : fs::path(path).parent_path().string();
    if (origin.empty())
      throw Error("\"{}\" must be in a folder, which names its bundle", (root / path).string());
    std::string name = BundleNameOf(origin);
    BundleOf(plan, name, root / origin).files[path] = ReadFile(root / path);
    for (const std::string& asset : NamesOfAsset(path)) bundlesByAsset[asset].insert(name);
  }
  // A second pass, because a file may name an asset that the loop above reaches only later.
  for (auto& [name, contents] : plan) FindDependencies(contents, bundlesByAsset);
}

void Reach(const Plan& plan, const std::string& name, Names& reached) {
  for (const std::string& dependency : plan.at(name).dependencies) {
    // Going on only from newly added names ends the recursion on a cycle: if a and b need each
    // other, starting at a collects b, then a, and stops.
    if (reached.insert(dependency).second) Reach(plan, dependency, reached);
  }
}

std::string ManifestOf(const Plan& plan) {
  std::string entries;
  for (const auto& [name, contents] : plan) {
    Names reached;
    Reach(plan, name, reached);
    reached.erase(name);
    std::string list;
    for (const std::string& dependency : reached) list += (list.empty() ? "" : ", ") + QuoteJson(dependency);
    // A bundle without dependencies gets no entry.
    if (!list.empty())
      entries += fmt::format("{}\n  {}: [{}]", entries.empty() ? "" : ",", QuoteJson(name), list);
  }
  return "{" + entries + "\n}\n";
}

}  // namespace

StringMap<Bytes> BuildBundles(const Sources& sources) {
  Plan plan;
  if (sources.lua) PlanScripts(*sources.lua, plan);
  if (sources.assets) PlanAssets(*sources.assets, plan);

  StringMap<Bytes> bundles;
  for (const auto& [name, contents] : plan) bundles[name] = MakeBundleFile(contents.files);
  std::string manifestFile = fmt::format("{}.manifest.json", ResourceManager::manifestAssetName);
  bundles[AppConst::AssetDir] = MakeBundleFile({{manifestFile, ManifestOf(plan)}});
  return bundles;
}

void CheckScripts(const fs::path& lua) {
  constexpr std::string_view main = "Main.lua";
  std::vector<std::string> paths = SourceFiles(lua);
  // The paths are relative to the folder, so this finds Main.lua only at its top and only in this
  // exact case.
  if (std::ranges::find(paths, main) == paths.end()) {
    // The folder is right, and the game looks for the name as it is written.
    auto cased =
        std::ranges::find(paths, ToLower(main), [](const std::string& path) { return ToLower(path); });
    if (cased != paths.end()) {
      throw Error(
          "\"{}\" holds \"{}\" but no {}, which the game starts from: names differ in case, so "
          "rename it {}",
          lua.string(), *cased, main, main);
    }
    // Such as the sources' own folder, given for the scripts'. The nearest one is the likeliest.
    auto depth = [](const std::string& path) { return std::ranges::count(path, '/'); };
    std::optional<std::string> below;
    for (const std::string& path : paths) {
      // The strict comparison keeps the first of equally deep ones. For "a/b/Main.lua" and
      // "src/Main.lua" the depths are 2 and 1, so "src" is suggested.
      if (fs::path(path).filename() == main && (!below || depth(path) < depth(*below))) below = path;
    }
    std::string remedy = below ? fmt::format("; \"{}\" below it does: give that folder as --lua",
                                             (lua / *below).parent_path().string())
                               : ": give as --lua the scripts' folder that holds it";
    throw Error("\"{}\" holds no {}, which the game starts from{}", lua.string(), main, remedy);
  }
  for (const fs::path path : paths) {
    if (path.extension() != ".lua") continue;
    std::optional<std::string> error = lua::CompileError(ReadFile(lua / path), (lua / path).string());
    if (error) throw Error("{}; the game could not run this script", *error);
  }
}

Bytes MakeBundleFile(const StringMap<Bytes>& files) { return Bytes(buffKey) + MakeZip(files); }

}  // namespace fenmo::pack
