#include "update/installed_packages.h"

#include <map>
#include <set>

#include "base/error.h"
#include "engine/assets/zip.h"
#include "engine/core/log.h"
#include "host/app_const.h"
#include "host/bundle_files.h"
#include "host/util/data_paths.h"
#include "update/file_list_format.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

// A zip of another edition, such as an older application leaves beside the data folder that the first-start
// copy rebuilt, says nothing of what is installed. Nor does a damaged one.
std::optional<ZipReader> ZipOf(const FileEntity& package) {
  std::error_code unknownSize;
  uintmax_t zipSize = fs::file_size(package.filePath, unknownSize);
  if (unknownSize || zipSize != static_cast<uintmax_t>(package.size)) return std::nullopt;
  try {
    return std::make_optional<ZipReader>(package.filePath);
  } catch (const Error&) {
    return std::nullopt;
  }
}

// What the unzip writes in the folder: for each file, the last entry that names it, since entries are
// written in order. It refuses an entry that is no file within the folder, so such a package was never
// installed.
std::map<fs::path, size_t> FilesOf(const ZipReader& archive, const fs::path& folder) {
  std::map<fs::path, size_t> files;
  for (size_t index = 0; index < archive.Names().size(); ++index) {
    std::optional<fs::path> file = ResolveUnder(folder, archive.Names()[index]);
    if (file && file->has_filename()) files[*file] = index;
  }
  return files;
}

// By its header, so that a loose file is never judged as a bundle.
bool IsBundleEntry(const ZipReader& zip, size_t index) {
  return zip.Prefix(index, buffKey.size()) == buffKey;
}

std::optional<std::string> FaultOfEntries(const ZipReader& zip, const fs::path& folder) {
  for (const auto& [file, index] : FilesOf(zip, folder)) {
    std::error_code missing;
    uintmax_t size = fs::file_size(file, missing);
    if (missing) return fmt::format("{} is missing", file.filename().string());
    if (size != zip.Size(index)) {
      return fmt::format("{} has {} bytes where its package has {}", file.filename().string(), size,
                         zip.Size(index));
    }
    if (IsBundleEntry(zip, index)) {
      if (std::optional<std::string> fault = BundleFault(file)) return fault;
    }
  }
  return std::nullopt;
}

// Whether the package unpacked the file, and as a bundle. Without its zip, the file's own header or a name
// without an extension, as bundles have, must tell.
bool UnpackedAsBundle(const FileEntity& package, const fs::path& file) {
  std::optional<ZipReader> zip = ZipOf(package);
  if (!zip) return UnpackedFileOf(package) == file && IsBundleFile(file);
  std::map<fs::path, size_t> files = FilesOf(*zip, package.savePath);
  auto entry = files.find(file);
  return entry != files.end() && IsBundleEntry(*zip, entry->second);
}

}  // namespace

std::optional<fs::path> UnpackedFileOf(const FileEntity& package) {
  return ResolveUnder(package.savePath, ReplaceAll(package.fileName, ".zip", ""));
}

std::optional<std::string> UnpackedFault(const FileEntity& package) {
  if (std::optional<ZipReader> zip = ZipOf(package)) return FaultOfEntries(*zip, package.savePath);
  std::optional<fs::path> file = UnpackedFileOf(package);
  if (!file || !FileExists(*file) || !IsBundleFile(*file)) return std::nullopt;
  return BundleFault(*file);
}

void ForgetDamagedFile(const fs::path& file, const std::string& cause) {
  static std::set<fs::path> reported;
  const fs::path folder = Util::DataPath();
  if (!AppConst::UpdateMode || file.parent_path().lexically_normal() != folder.lexically_normal()) return;
  if (!reported.insert(file.lexically_normal()).second) return;

  const fs::path listFile = folder / AppConst::HotresVersion;
  try {
    auto installed = FileExists(listFile) ? UpdateManager::ParseVersion(ReadFile(listFile), "")
                                          : std::make_shared<FileList>();
    std::vector<std::string> owners;
    for (const auto& package : installed->Values()) {
      if (UnpackedAsBundle(*package, file)) owners.push_back(package->fileName);
    }
    if (owners.empty()) {
      // A loose file that a script opened as a bundle is the script's fault, which its reader reports.
      if (!IsBundleFile(file)) return;
      return LogWarning("the bundle {} in the data folder is damaged, and no installed package holds it: {}",
                        file.filename().string(), cause);
    }
    for (const std::string& name : owners) installed->Remove(name);
    ReplaceFile(listFile, EncodeFileList(installed->Values()));
    UpdateManager::Instance().Forget(owners);
    LogWarning(
        "the installed bundle {} is damaged, so its {} {} {} installed again at the next update check: {}",
        file.filename().string(), owners.size() == 1 ? "package" : "packages", Listed(owners),
        owners.size() == 1 ? "is" : "are", cause);
  } catch (const Error& error) {
    LogError("the installed bundle {} is damaged ({}), and the installed list cannot say so: {}",
             file.filename().string(), cause, error.what());
  }
}

}  // namespace fenmo
