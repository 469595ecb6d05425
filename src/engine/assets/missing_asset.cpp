/*
 * Explains in the log why an asset was not found. WarnOfNoAsset settles on one cause, asking in
 * turn whether the path holds another kind of asset, whether the caller gave a remedy, and whether
 * a closed bundle would have it. It warns once for each caller, path and cause, and only then
 * looks for the nearest name to suggest. The finder of closed bundles is optional and set from
 * outside.
 */
#include "engine/assets/missing_asset.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace fenmo {
namespace {

ClosedBundleFinder closedBundleFinder;

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

// "a Sprite", "an AudioClip"
std::string WithArticle(std::string_view typeName) {
  // The test knows capitals only: "AudioClip" gets "an", while a name in lower case would get "a".
  bool vowel =
      !typeName.empty() && std::string_view("AEIOU").find(typeName.front()) != std::string_view::npos;
  return fmt::format("{} {}", vowel ? "an" : "a", typeName);
}

}  // namespace

void SetClosedBundleFinder(ClosedBundleFinder finder) { closedBundleFinder = std::move(finder); }

std::optional<std::string> NearestAssetPath(std::string_view wanted, const std::type_info& type,
                                            std::span<Bundle* const> bundles) {
  std::vector<std::string> paths;
  for (const Bundle* bundle : bundles) std::ranges::move(bundle->AssetPaths(type), std::back_inserter(paths));

  // The same file name in another folder beats a similar spelling: for "UI/Clown", "Fish/clown" is
  // returned at once and NearestName is not asked.
  std::string fileName = ToLower(FileNameOf(wanted));
  for (const std::string& path : paths) {
    if (ToLower(FileNameOf(path)) == fileName) return path;
  }
  return NearestName(wanted, paths);
}

std::string DescribePlaces(std::span<Bundle* const> bundles) {
  std::vector<std::string> named;
  bool hasBuiltin = false;
  for (const Bundle* bundle : bundles) {
    if (bundle->IsBuiltin()) {
      hasBuiltin = true;
    } else {
      named.push_back(Quoted(bundle->Name()));
    }
  }
  // An empty text means that no bundle but the built-in one was given, which the lines below turn
  // into "no bundle" or Builtin alone.
  std::string text =
      named.empty() ? "" : (named.size() == 1 ? "the bundle " : "the bundles ") + Listed(named);
  if (!hasBuiltin) return text.empty() ? "no bundle" : text;
  std::string builtin =
      fmt::format("Builtin (the folder \"{}\" and the program's own)", Bundle::BuiltinFolder().string());
  return text.empty() ? builtin : text + ", and " + builtin;
}

void WarnOfNoAsset(std::string_view caller, std::string_view wanted, const std::type_info& type,
                   std::span<Bundle* const> bundles, const std::optional<std::string>& remedy) {
  std::string typeName = ShortTypeName(type);
  bool isOtherKind = type != typeid(Asset) && std::ranges::any_of(bundles, [&](const Bundle* bundle) {
                       return bundle->HasPath(wanted, typeid(Asset));
                     });
  // No remedy means that the advice may be to open a bundle. An empty one rules that out and adds
  // nothing; any other is itself the advice, unless the asset is there as another kind.
  bool opensBundles = !remedy;
  bool hasRemedy = remedy && !remedy->empty();
  std::optional<std::string> closed =
      isOtherKind || !opensBundles || !closedBundleFinder ? std::nullopt : closedBundleFinder(wanted);
  // Nothing at the path is one cause whatever kind is asked; an asset there of another kind is one for each
  // kind asked, and an unopened bundle or a remedy one for each.
  std::string cause = isOtherKind ? "kind " + typeName
                      : hasRemedy ? "remedy " + *remedy
                      : closed    ? "closed " + *closed
                                  : "none";
  static std::set<std::string> warned;
  // Returning here spares repeated misses the search through every path below. The wanted path is
  // lowered because bundles ignore case.
  if (!warned.insert(fmt::format("{}\n{}\n{}", caller, ToLower(wanted), cause)).second) return;

  std::optional<std::string> nearest = NearestAssetPath(wanted, type, bundles);
  // The cases come in the same order as for the cause, so the advice fits the key under which it
  // was recorded.
  std::string advice =
      isOtherKind ? fmt::format("it is there, but not as {}", WithArticle(typeName))
      : hasRemedy ? *remedy
      : closed    ? fmt::format(
                        "the bundle \"{0}\", which would hold it, is not open: open it first, as in "
                           "LuaHelper.GetResourceManager():LoadAssetBundle(\"{0}\")",
                        *closed)
      : nearest      ? fmt::format("the nearest asset is \"{}\"", *nearest)
      : opensBundles ? "nothing there is near it: open the bundle that holds it first, or check the spelling"
                     : "nothing there is near it: check the spelling";
  LogWarning("{}: {} matches \"{}\" in {}; {}", caller, type == typeid(Asset) ? "nothing" : "no " + typeName,
             wanted, DescribePlaces(bundles), advice);
}

}  // namespace fenmo
