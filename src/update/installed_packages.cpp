#include "update/installed_packages.h"

#include <map>
#include <set>

#include "base/error.h"
#include "engine/assets/zip.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "host/app_const.h"
#include "host/bundle_files.h"
#include "host/lua_const.h"
#include "host/util/data_paths.h"
#include "update/decompress_task.h"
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
std::map<fs::path, size_t> EntriesOf(const ZipReader& archive, const fs::path& folder) {
  std::map<fs::path, size_t> files;
  for (size_t index = 0; index < archive.Names().size(); ++index) {
    std::optional<fs::path> file = ResolveUnder(folder, archive.Names()[index]);
    if (file && file->has_filename()) files[*file] = index;
  }
  return files;
}

// By the entry's header, so that a loose file is never judged as a bundle.
InstalledKind KindOfEntry(const fs::path& file, const ZipReader& zip, size_t index) {
  return KindOf(file, zip.Prefix(index, buffKey.size()));
}

// Why a file cannot be opened for reading, which costs no read of its data.
std::optional<std::string> UnreadableFault(const fs::path& file) {
  try {
    File opened(file, File::Mode::Read);
    return std::nullopt;
  } catch (const Error& error) {
    return error.what();
  }
}

std::shared_ptr<FileList> ListIn(const fs::path& file) {
  try {
    return UpdateManager::ParseVersion(ReadFile(file), "");
  } catch (const Error&) {
    return std::make_shared<FileList>();
  }
}

// A file that a package unpacked into the data folder.
struct Unpacked {
  fs::path file;
  InstalledKind kind = InstalledKind::Data;
  // The entry's, where the zip is kept.
  std::optional<uint64_t> size;
  std::optional<uint32_t> crc;
};

struct PackageFiles {
  std::shared_ptr<FileEntity> package;
  std::vector<Unpacked> files;
  bool hasZip = false;
  // The installed entry is the one that the application carries, so its files may lie in the packaged data.
  bool isPackaged = false;
};

PackageFiles FilesOf(const std::shared_ptr<FileEntity>& package, const FileList& packaged) {
  PackageFiles found{package};
  std::shared_ptr<FileEntity> carried = packaged.Get(package->fileName);
  found.isPackaged = carried && carried->check == package->check;
  if (std::optional<ZipReader> zip = ZipOf(*package)) {
    found.hasZip = true;
    for (const auto& [file, index] : EntriesOf(*zip, package->savePath))
      found.files.push_back({file, KindOfEntry(file, *zip, index), zip->Size(index), zip->Crc(index)});
  } else if (std::optional<fs::path> file = UnpackedFileOf(*package)) {
    found.files.push_back({*file, KindOf(*file)});
  }
  return found;
}

// Judges each file once, however many packages unpacked it: a later package may have replaced an earlier
// one's, so a bundle or a script is whole at the size that any of them gives it.
class Judge {
 public:
  explicit Judge(const std::vector<PackageFiles>& all) {
    for (const PackageFiles& each : all) {
      for (const Unpacked& unpacked : each.files) {
        if (unpacked.kind == InstalledKind::Data || !unpacked.size) continue;
        sizes_[unpacked.file].insert(*unpacked.size);
        crcs_[unpacked.file].insert(*unpacked.crc);
      }
    }
  }

  std::optional<Unwhole> FaultOf(const PackageFiles& each) {
    for (const Unpacked& unpacked : each.files) {
      const std::string name = unpacked.file.filename().string();
      std::error_code unknown;
      fs::file_status status = fs::status(unpacked.file, unknown);
      if (!fs::exists(status)) {
        const fs::path carried = Platform().StreamingAssetsPath() / unpacked.file.filename();
        // Only a bundle is read from the package in its place: scripts and other files of an update are
        // read from the data folder alone.
        if (each.isPackaged && unpacked.kind == InstalledKind::Bundle && FileExists(carried)) continue;
        // Listed as the application came, without carrying it, as a module's package is until installed.
        if (each.isPackaged && !each.hasZip && !each.package->IsBase()) return std::nullopt;
        return Unwhole{each.package, fmt::format("{} is missing", name)};
      }
      if (fs::is_directory(status)) {
        // An empty one loses nothing when the unzip replaces it; one that holds files may be a player's.
        if (fs::is_empty(unpacked.file, unknown)) {
          return Unwhole{each.package, fmt::format("an empty folder stands where {} goes", name)};
        }
        return Unwhole{each.package, fmt::format("a folder of files stands where {} goes", name),
                       unpacked.file};
      }
      // Data is whole at any size, since a game may have written it since; code is as its package gives it.
      if (unpacked.kind != InstalledKind::Data && unpacked.size) {
        uintmax_t size = fs::file_size(unpacked.file, unknown);
        if (!sizes_[unpacked.file].contains(size)) {
          return Unwhole{each.package,
                         fmt::format("{} has {} bytes where its package has {}", name, size, *unpacked.size)};
        }
      }
      if (unpacked.kind != InstalledKind::Bundle) {
        if (std::optional<std::string> fault = UnreadableFault(unpacked.file))
          return Unwhole{each.package, *fault};
        continue;
      }
      auto judged = faults_.find(unpacked.file);
      if (judged == faults_.end())
        judged = faults_.emplace(unpacked.file, BundleFaultOf(unpacked.file)).first;
      if (judged->second) return Unwhole{each.package, *judged->second};
    }
    return std::nullopt;
  }

 private:
  // A bundle that is as a package holds it is as it was published, and unzipping it again would not mend
  // it. Only then is its checksum worked out.
  std::optional<std::string> BundleFaultOf(const fs::path& file) {
    std::optional<std::string> fault = BundleFault(file);
    const std::set<uint32_t>& published = crcs_[file];
    if (!fault || published.empty()) return fault;
    try {
      if (published.contains(CrcOfFile(file))) return std::nullopt;
    } catch (const Error&) {
    }
    return fault;
  }

  std::map<fs::path, std::set<uint64_t>> sizes_;
  std::map<fs::path, std::set<uint32_t>> crcs_;
  std::map<fs::path, std::optional<std::string>> faults_;
};

// When a package that is taken off the installed list is installed again.
std::string AtTheNextCheck() {
  return AppConst::UpdateCheck ? "at the next update check"
                               : "at the next start that checks for updates, with UpdateCheck \"true\"";
}

// A killed write leaves its aside file, which nothing else would remove.
void RemoveAsideFiles(const fs::path& folder) {
  std::error_code unreadable;
  for (const auto& entry : fs::directory_iterator(folder, unreadable)) {
    std::error_code ignored;
    if (entry.path().string().ends_with(asideSuffix) && entry.is_regular_file(ignored))
      fs::remove(entry, ignored);
  }
}

void TakeOffInstalledList(const std::vector<std::string>& names) {
  if (names.empty()) return;
  const fs::path listFile = Util::DataPath() / AppConst::HotresVersion;
  std::shared_ptr<FileList> installed = ListIn(listFile);
  for (const std::string& name : names) installed->Remove(name);
  ReplaceFile(listFile, EncodeFileList(installed->Values()));
  UpdateManager::Instance().Forget(names);
}

// Takes what cannot be unzipped again off the list, and says when it comes back.
void Postpone(const Unwhole& unwhole, std::string_view why, std::vector<std::string>& takenOff) {
  const FileEntity& package = *unwhole.package;
  takenOff.push_back(package.fileName);
  if (!package.IsBase()) {
    return LogWarning(
        "the installed package {} of a module is not whole, so it is pending until its module is "
        "updated{}: {}",
        package.fileName,
        AppConst::UpdateCheck ? "" : ", which the next start with UpdateCheck \"true\" allows",
        unwhole.fault);
  }
  LogWarning("the installed package {} is not whole and {}, so it is fetched again {}: {}", package.fileName,
             why, AtTheNextCheck(), unwhole.fault);
}

std::string WhyNotFromZip(const FileEntity& package) {
  return FileExists(package.filePath) ? "its zip in Zips is not the listed one" : "its zip is not in Zips";
}

// What the kept zips of a list give the files that are asked about: for each package in the list's order,
// each such file's entry, or nothing for a package without its zip. Each zip is opened once, however many
// files are asked about.
struct KeptEntry {
  uint32_t crc = 0;
  Bytes start;
};
using KeptEntries =
    std::vector<std::pair<std::shared_ptr<FileEntity>, std::optional<std::map<fs::path, KeptEntry>>>>;

template <class Wanted>
KeptEntries KeptEntriesOf(const FileList& list, Wanted wanted) {
  KeptEntries kept;
  for (const auto& package : list.Values()) {
    auto& [owner, entries] = kept.emplace_back(package, std::nullopt);
    std::optional<ZipReader> zip = ZipOf(*package);
    if (!zip) continue;
    entries.emplace();
    for (const auto& [file, index] : EntriesOf(*zip, package->savePath)) {
      if (wanted(file))
        entries->emplace(file, KeptEntry{zip->Crc(index), zip->Prefix(index, buffKey.size())});
    }
  }
  return kept;
}

KeptEntries KeptEntriesOf(const FileList& list, const fs::path& file) {
  return KeptEntriesOf(list, [&](const fs::path& each) { return each == file; });
}

// As the first package to give it the file has it.
InstalledKind KindIn(const KeptEntries& kept, const fs::path& file) {
  for (const auto& [package, entries] : kept) {
    if (!entries) continue;
    if (auto entry = entries->find(file); entry != entries->end()) return KindOf(file, entry->second.start);
  }
  return KindOf(file);
}

// What a package holds of the file: its kept zip gives it another checksum, or the same.
struct Owners {
  std::vector<std::string> damaged;
  std::vector<std::string> faithful;
};

Owners OwnersOf(const KeptEntries& kept, const fs::path& file, InstalledKind kind) {
  Owners owners;
  // Nothing where the file cannot be read, which no entry then matches.
  std::optional<std::optional<uint32_t>> crc;
  for (const auto& [package, entries] : kept) {
    if (entries) {
      auto entry = entries->find(file);
      if (entry == entries->end()) continue;
      if (!crc) {
        try {
          crc = CrcOfFile(file);
        } catch (const Error&) {
          crc = std::optional<uint32_t>();
        }
      }
      (*crc == entry->second.crc ? owners.faithful : owners.damaged).push_back(package->fileName);
    } else if (kind == InstalledKind::Bundle && UnpackedFileOf(*package) == file) {
      owners.damaged.push_back(package->fileName);
    }
  }
  return owners;
}

std::string PackagesAre(const std::vector<std::string>& names) {
  return fmt::format("{} {} {}", names.size() == 1 ? "package" : "packages", Listed(names),
                     names.size() == 1 ? "is" : "are");
}

// A damaged file that no installed package owns. A loose script that its package holds as it is, or a
// loose file that a script opened as a bundle, is the script's own fault, which its reader reports.
void SayUnowned(const fs::path& file, InstalledKind kind, const Owners& owners, const std::string& cause) {
  const std::string name = file.filename().string();
  const bool isBundle = kind == InstalledKind::Bundle;
  if (!owners.faithful.empty()) {
    if (!isBundle) return;
    return LogWarning(
        "the bundle {} in the data folder is damaged as its {} holds it, so installing it again "
        "would not mend it: {}",
        name,
        owners.faithful.size() == 1 ? "package " + owners.faithful[0] : "packages " + Listed(owners.faithful),
        cause);
  }
  // Taken off the installed list at an earlier start, as a package of the server's list that is not
  // installed.
  Owners offered =
      OwnersOf(KeptEntriesOf(*ListIn(Util::DataPath() / AppConst::HotresRemoteVersion), file), file, kind);
  if (isBundle)
    offered.damaged.insert(offered.damaged.end(), offered.faithful.begin(), offered.faithful.end());
  if (!offered.damaged.empty()) {
    return LogWarning(
        "the {} {} in the data folder is damaged, and its {} not installed, so {} installed {}: {}",
        isBundle ? "bundle" : "file", name, PackagesAre(offered.damaged),
        offered.damaged.size() == 1 ? "it is" : "they are", AtTheNextCheck(), cause);
  }
  if (isBundle) {
    LogWarning("the bundle {} in the data folder is damaged, and no installed package holds it: {}", name,
               cause);
  }
}

// Reports each file once in a run, however often it is read.
bool IsNewDamage(const fs::path& file) {
  static std::set<fs::path> reported;
  return reported.insert(file.lexically_normal()).second;
}

void ForgetDamaged(const fs::path& file, const KeptEntries& kept, const std::string& cause) {
  const std::string name = file.filename().string();
  try {
    const InstalledKind kind = KindIn(kept, file);
    Owners owners = OwnersOf(kept, file, kind);
    if (owners.damaged.empty()) return SayUnowned(file, kind, owners, cause);
    TakeOffInstalledList(owners.damaged);
    LogWarning("the installed {} {} is damaged, so its {} installed again {}: {}",
               kind == InstalledKind::Bundle ? "bundle" : "file", name, PackagesAre(owners.damaged),
               AtTheNextCheck(), cause);
  } catch (const Error& error) {
    LogError("the installed file {} is damaged ({}), and the installed list cannot say so: {}", name, cause,
             error.what());
  }
}

}  // namespace

std::optional<fs::path> UnpackedFileOf(const FileEntity& package) {
  return ResolveUnder(package.savePath, ReplaceAll(package.fileName, ".zip", ""));
}

std::vector<Unwhole> FindUnwhole(const FileList& installed) {
  const std::shared_ptr<FileList> packaged =
      ListIn(Platform().StreamingAssetsPath() / AppConst::HotresVersion);
  std::vector<PackageFiles> all;
  for (const auto& package : installed.Values()) all.push_back(FilesOf(package, *packaged));
  Judge judge(all);
  std::vector<Unwhole> unwhole;
  for (const PackageFiles& each : all) {
    if (std::optional<Unwhole> fault = judge.FaultOf(each)) unwhole.push_back(std::move(*fault));
  }
  return unwhole;
}

Routine CheckInstall() {
  const fs::path folder = Util::DataPath();
  RemoveAsideFiles(folder);
  RemoveAsideFiles(Util::DataZipPath());
  // Without a readable list the comparison installs everything, and there is nothing to check.
  std::vector<Unwhole> unwhole = FindUnwhole(*ListIn(folder / AppConst::HotresVersion));

  std::vector<std::string> takenOff;
  FileEntities fromZips;
  for (const Unwhole& each : unwhole) {
    const FileEntity& package = *each.package;
    if (each.blockingFolder) {
      // Fetching it again would fail at its unzip, as every unzip again would.
      LogWarning(
          "the folder {} stands where the installed package {} puts a file, and holds files, so the "
          "package cannot be installed again while it is there: remove that folder",
          each.blockingFolder->string(), package.fileName);
    } else if (package.IsBase() && IsDownloaded(package, Util::DataZipPath())) {
      LogWarning("the installed package {} is not whole, so it is installed again from its zip: {}",
                 package.fileName, each.fault);
      fromZips.push_back(each.package);
    } else {
      Postpone(each, WhyNotFromZip(package), takenOff);
    }
  }

  if (!fromZips.empty()) {
    // Nothing is open yet: the scripts have not started, and the manifest is read through memory.
    DecompressTask unzip(fromZips);
    co_await unzip;
    if (unzip.error) {
      for (const Unwhole& each : FindUnwhole(*ListIn(folder / AppConst::HotresVersion))) {
        if (std::ranges::count(fromZips, each.package->fileName, &FileEntity::fileName) > 0)
          Postpone(each, "its zip did not unzip", takenOff);
      }
    }
  }
  try {
    TakeOffInstalledList(takenOff);
  } catch (const Error& error) {
    LogError("the installed list cannot be written, so what is not whole stays on it: {}", error.what());
  }
}

void ForgetDamagedFile(const fs::path& file, const std::string& cause) {
  const fs::path folder = Util::DataPath();
  if (!AppConst::UpdateMode || file.parent_path().lexically_normal() != folder.lexically_normal()) return;
  if (!IsNewDamage(file)) return;
  ForgetDamaged(file, KeptEntriesOf(*ListIn(folder / AppConst::HotresVersion), file), cause);
}

void ForgetDamagedScripts(const std::string& cause) {
  if (!AppConst::UpdateMode) return;
  try {
    const fs::path folder = Util::DataPath();
    KeptEntries kept = KeptEntriesOf(*ListIn(folder / AppConst::HotresVersion), [](const fs::path& file) {
      return file.extension() == LuaConst::extension;
    });
    std::set<fs::path> scripts;
    for (const auto& [package, entries] : kept) {
      if (!entries) continue;
      for (const auto& [file, entry] : *entries) {
        if (KindOf(file, entry.start) == InstalledKind::Script) scripts.insert(file);
      }
    }
    for (const fs::path& file : scripts) {
      if (IsNewDamage(file)) ForgetDamaged(file, kept, cause);
    }
  } catch (const Error& error) {
    LogError("the installed scripts cannot be compared with their packages: {}", error.what());
  }
}

}  // namespace fenmo
