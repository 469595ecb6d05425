#include "update/installed_packages.h"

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

std::optional<std::string> FaultOfFile(const fs::path& file) {
  if (!IsBundleFile(file)) return std::nullopt;
  return BundleFault(file);
}

// The unzip refuses an entry that is no file within the folder, so such a package was never installed. It
// writes the entries in order, so a file that two of them name holds the later one.
std::optional<std::string> FaultOfEntries(const ZipReader& archive, const fs::path& folder) {
  std::set<fs::path> judged;
  for (size_t index = archive.Names().size(); index-- > 0;) {
    std::optional<fs::path> file = ResolveUnder(folder, archive.Names()[index]);
    if (!file || !file->has_filename() || !judged.insert(*file).second) continue;
    if (!FileExists(*file)) return fmt::format("{} is missing", file->filename().string());
    uint64_t size = fs::file_size(*file);
    if (size != archive.Size(index)) {
      return fmt::format("{} has {} bytes where its package has {}", file->filename().string(), size,
                         archive.Size(index));
    }
    if (std::optional<std::string> fault = FaultOfFile(*file)) return fault;
  }
  return std::nullopt;
}

std::vector<std::string> NamesIn(const fs::path& zip) {
  try {
    return ZipReader(zip).Names();
  } catch (const Error&) {
    return {};
  }
}

bool Unpacked(const FileEntity& package, const fs::path& file) {
  if (UnpackedFileOf(package) == file) return true;
  return std::ranges::any_of(NamesIn(package.filePath), [&](const std::string& name) {
    return ResolveUnder(package.savePath, name) == file;
  });
}

}  // namespace

std::optional<fs::path> UnpackedFileOf(const FileEntity& package) {
  return ResolveUnder(package.savePath, ReplaceAll(package.fileName, ".zip", ""));
}

std::optional<std::string> UnpackedFault(const FileEntity& package) {
  // A zip of another edition, such as an older application leaves beside the data folder that the first-start
  // copy rebuilt, says nothing of what is installed.
  std::error_code unknownSize;
  uintmax_t zipSize = fs::file_size(package.filePath, unknownSize);
  if (!unknownSize && zipSize == static_cast<uintmax_t>(package.size)) {
    try {
      return FaultOfEntries(ZipReader(package.filePath), package.savePath);
    } catch (const Error&) {
      // A damaged zip no longer says what it unpacked.
    }
  }
  std::optional<fs::path> file = UnpackedFileOf(package);
  if (!file || !FileExists(*file)) return std::nullopt;
  return FaultOfFile(*file);
}

void ForgetDamagedFile(const fs::path& file, const std::string& cause) {
  static std::set<fs::path> reported;
  const fs::path folder = Util::DataPath();
  if (!AppConst::UpdateMode || file.parent_path().lexically_normal() != folder.lexically_normal()) return;
  if (!IsBundleFile(file)) return;
  if (!reported.insert(file.lexically_normal()).second) return;

  const fs::path listFile = folder / AppConst::HotresVersion;
  try {
    auto installed = FileExists(listFile) ? UpdateManager::ParseVersion(ReadFile(listFile), "")
                                          : std::make_shared<FileList>();
    std::vector<std::string> owners;
    for (const auto& package : installed->Values()) {
      if (Unpacked(*package, file)) owners.push_back(package->fileName);
    }
    if (owners.empty()) {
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
