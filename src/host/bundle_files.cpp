#include "host/bundle_files.h"

#include <array>

#include "base/error.h"
#include "engine/assets/zip.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "host/lua_const.h"
#include "host/util/data_paths.h"

namespace fenmo {
namespace {

template <class Open>
Handle<Bundle> OpenOrLog(Open open) {
  try {
    return open();
  } catch (const Error& error) {
    LogRepeatableError(fmt::format("a bundle cannot be opened: {}", error.what()));
    return nullptr;
  }
}

CarriedCopyRule carriedCopyRule;

// What stands in the installed bundle's place, for a load that cannot take the carried copy instead.
std::string InstalledState(const fs::path& installed) {
  if (!FolderExists(installed)) {
    return FileExists(installed) ? "the installed bundle did not open"
                                 : fmt::format("there is no installed bundle \"{}\"", installed.string());
  }
  std::error_code unknown;
  const bool isEmpty = fs::is_empty(installed, unknown);
  // The start's check names a link as a link, and so must a load that it fails.
  if (fs::is_symlink(fs::symlink_status(installed, unknown))) {
    return fmt::format("the link {} stands where the installed bundle goes, and leads to {}",
                       installed.string(),
                       isEmpty ? "an empty folder" : "a folder that holds files: remove that link");
  }
  return fmt::format("the folder {} stands where the installed bundle goes{}", installed.string(),
                     isEmpty ? "" : ": remove that folder");
}

}  // namespace

void SetCarriedCopyRule(CarriedCopyRule rule) { carriedCopyRule = std::move(rule); }

Handle<Bundle> LoadFromFile(const fs::path& filePath) {
  // Told apart from a damaged file, and cheaper than a failed open for a load that a script repeats.
  if (!FileExists(filePath)) {
    LogRepeatableError(fmt::format("there is no bundle file \"{}\"", filePath.string()));
    return nullptr;
  }
  return OpenOrLog([&] { return Bundle::OpenFile(filePath, GetBuffKeyLen()); });
}

std::optional<std::string> BundleFault(const fs::path& filePath) {
  try {
    ZipReader archive(filePath, GetBuffKeyLen());
    return std::nullopt;
  } catch (const Error& error) {
    return error.what();
  }
}

InstalledKind KindOf(const fs::path& file, std::optional<ByteView> publishedStart) {
  bool isBundle = false;
  if (publishedStart) {
    isBundle = publishedStart->starts_with(buffKey);
  } else if (!file.has_extension()) {
    isBundle = true;
  } else {
    try {
      isBundle = File(file, File::Mode::Read).Read(buffKey.size()) == buffKey;
    } catch (const Error&) {
    }
  }
  if (isBundle) return InstalledKind::Bundle;
  return file.extension() == LuaConst::extension ? InstalledKind::Script : InstalledKind::Data;
}

Handle<Bundle> LoadAndDecode(const fs::path& resFile) {
  Bytes content = ReadFile(resFile);
  content.erase(0, GetBuffKeyLen());
  return OpenOrLog([&] { return Bundle::OpenBytes(std::move(content), resFile); });
}

Handle<Bundle> LoadBundleNamed(std::string_view name) {
  // Names also come from downloaded lists, so none may lead out of the two folders.
  std::optional<fs::path> installed = ResolveUnder(Util::DataPath(), name);
  std::optional<fs::path> packaged = ResolveUnder(Platform().StreamingAssetsPath(), name);
  Handle<Bundle> bundle;
  const bool isUpdated = installed != packaged;
  if (isUpdated && FileExists(*installed)) bundle = LoadFromFile(*installed);
  if (!bundle && packaged) {
    std::optional<std::string> refusal;
    // Read in place of the installed bundle, a carried copy of another edition would run beside the rest of
    // the installed one.
    if (isUpdated && installed && carriedCopyRule && FileExists(*packaged)) refusal = carriedCopyRule(name);
    if (refusal) {
      LogRepeatableError(
          fmt::format("the application's own copy of the bundle {} is not read in place of the "
                      "installed one, as {}; {}",
                      name, *refusal, InstalledState(*installed)));
    } else {
      bundle = LoadFromFile(*packaged);
    }
  }
  if (!bundle) LogRepeatableError(fmt::format("load fail {}", name));
  return bundle;
}

std::string BundleNameOf(std::string_view assetPath) { return ToLower(ReplaceAll(assetPath, "/", "_")); }

bool IsBundledAlone(std::string_view templatePath) { return ToLower(templatePath).starts_with("prefabs/"); }

std::optional<std::string> ClosedBundleFor(std::string_view assetPath) {
  if (!AppConst::UpdateMode) return std::nullopt;
  size_t slash = assetPath.rfind('/');
  // A folder's bundle is named as an asset's own would be, as "Arts/Fish/" is "arts_fish" beside
  // "Arts/fish.svg", so only a template that stands alone is looked for under its own name.
  std::vector<std::string> names;
  if (IsBundledAlone(assetPath)) names.push_back(BundleNameOf(assetPath));
  if (slash != std::string_view::npos) names.push_back(BundleNameOf(assetPath.substr(0, slash)));
  for (const std::string& name : names) {
    bool isOpen =
        std::ranges::any_of(Bundle::AllOpen(), [&](const Bundle* bundle) { return bundle->Name() == name; });
    if (!isOpen && HasBundleFile(name)) return name;
  }
  return std::nullopt;
}

bool HasBundleFile(std::string_view name) {
  return std::ranges::any_of(std::array{Util::DataPath(), Platform().StreamingAssetsPath()},
                             [&](const fs::path& folder) {
                               std::optional<fs::path> file = ResolveUnder(folder, name);
                               return file && FileExists(*file);
                             });
}

std::string LuaBundleNameOf(std::string_view folder) {
  return folder.empty() ? AppConst::InitLuaBundle : "lua_" + BundleNameOf(folder);
}

}  // namespace fenmo
