#pragma once

#include "engine/assets/bundle.h"
#include "host/app_const.h"

// A bundle file is an 8-byte header, which readers skip unseen, and then the engine's archive. The
// scripts reach the readers through GameManager. Main thread only.
namespace fenmo {

constexpr std::string_view buffKey = AppConst::binKey;

constexpr int GetBuffKeyLen() { return buffKey.size(); }

// Reads in place. A failure is logged and gives nothing.
Handle<Bundle> LoadFromFile(const fs::path& filePath);

// Reads through memory, so the file may be replaced afterwards. Raises an Error when the file cannot be
// read; a damaged one is logged and gives nothing.
Handle<Bundle> LoadAndDecode(const fs::path& resFile);

// Why the bundle file cannot be opened as LoadFromFile opens it, or nothing when it can. Reads only the
// archive's directory, so a damaged asset inside a whole archive passes.
std::optional<std::string> BundleFault(const fs::path& filePath);

// What a file that a package installs in the data folder is. A bundle and a script are the application's
// code, as their packages give them; any other file is data, which a game may rewrite.
enum class InstalledKind { Bundle, Script, Data };

// A bundle begins with the header, and a script is named as the loader looks for scripts. Where the first
// bytes that its package gives the file are known, they decide, since damage may have changed the file's
// own; otherwise the file decides, and a name without an extension, as bundles are named, makes a bundle.
InstalledKind KindOf(const fs::path& file, std::optional<ByteView> publishedStart = std::nullopt);

// From the data folder, or else from the package where the carried copy rule allows it. A failure is logged
// and gives nothing.
Handle<Bundle> LoadBundleNamed(std::string_view name);

// Why the application's own copy of a bundle must not be read in place of the installed one, or nothing when
// it may be, as the hot update decides from what is installed. Without a rule, it always may. One rule, which
// a later call replaces.
using CarriedCopyRule = std::function<std::optional<std::string>(std::string_view bundleName)>;
void SetCarriedCopyRule(CarriedCopyRule rule);

// "Arts/Fish" is in the bundle "arts_fish".
std::string BundleNameOf(std::string_view assetPath);

// Whether a template at that path is a bundle of its own, named after the path, and not part of its
// folder's: each folder of assets is one bundle, but each template under "Prefabs" stands alone.
bool IsBundledAlone(std::string_view templatePath);

// In update mode, the bundle in the data folder or the package that is not open and that would hold the
// asset at that path: the one of its folder, or for a template under "Prefabs" the one of its own.
std::optional<std::string> ClosedBundleFor(std::string_view assetPath);

// Whether the data folder or the package has a file of that bundle name, whole or not.
bool HasBundleFile(std::string_view name);

// The bundle of the scripts in a folder of the script tree, which is empty for the top level.
std::string LuaBundleNameOf(std::string_view folder);

}  // namespace fenmo
