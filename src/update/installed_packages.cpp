#include "update/installed_packages.h"

#include <sys/stat.h>

#include <map>
#include <set>

#include "base/error.h"
#include "engine/assets/zip.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "host/app_const.h"
#include "host/bundle_files.h"
#include "host/util/data_paths.h"
#include "update/decompress_task.h"
#include "update/file_list_format.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

// A file that a package unpacked into the data folder, as the record of what is installed gives it.
struct Unpacked {
  fs::path file;
  InstalledKind kind = InstalledKind::Data;
  // The entry's, where the zip is kept.
  std::optional<uint64_t> size;
  std::optional<uint32_t> crc;
};

// What the unzip writes in the folder: for each file, the last entry that names it, since entries are
// written in order. It refuses an entry that is no file within the folder, so such a package was never
// installed. The kind is decided by the entry's header, so that damage to the file cannot change it.
std::vector<Unpacked> EntriesOf(const ZipReader& archive, const fs::path& folder) {
  std::map<fs::path, size_t> last;
  for (size_t index = 0; index < archive.Names().size(); ++index) {
    std::optional<fs::path> file = ResolveUnder(folder, archive.Names()[index]);
    if (file && file->has_filename()) last[*file] = index;
  }
  std::vector<Unpacked> files;
  for (const auto& [file, index] : last) {
    files.push_back(
        {file, KindOf(file, archive.Prefix(index, buffKey.size())), archive.Size(index), archive.Crc(index)});
  }
  return files;
}

// One edition of a kept zip, as its file's identity tells it from the next one that an update stores.
struct ZipEdition {
  ino_t inode = 0;
  off_t size = -1;
  timespec written{};
  fs::path folder;

  bool operator==(const ZipEdition& other) const {
    return inode == other.inode && size == other.size && written.tv_sec == other.written.tv_sec &&
           written.tv_nsec == other.written.tv_nsec && folder == other.folder;
  }
};

struct ReadZip {
  ZipEdition edition;
  // Nothing for a damaged zip.
  std::shared_ptr<const std::vector<Unpacked>> files;
};

// What the package's kept zip unpacks, or nothing without it. Each zip's directory is read once a run,
// however often a start consults it, until an update stores another. A zip of another edition, such as an
// older application leaves beside the data folder that the first-start copy rebuilt, says nothing of what
// is installed. Nor does a damaged one.
std::shared_ptr<const std::vector<Unpacked>> KeptFilesOf(const FileEntity& package) {
  struct stat found {};
  if (stat(package.filePath.c_str(), &found) != 0 || !S_ISREG(found.st_mode) || found.st_size != package.size)
    return nullptr;
  static std::map<fs::path, ReadZip> read;
  const ZipEdition edition{found.st_ino, found.st_size, found.st_mtim, package.savePath};
  auto known = read.find(package.filePath);
  if (known != read.end() && known->second.edition == edition) return known->second.files;
  std::shared_ptr<const std::vector<Unpacked>> files;
  try {
    files = std::make_shared<const std::vector<Unpacked>>(
        EntriesOf(ZipReader(package.filePath), package.savePath));
  } catch (const DamagedZip&) {
  } catch (const Error&) {
    // A failure of the system says nothing of the zip, which the next look reads again.
    return nullptr;
  }
  read.insert_or_assign(package.filePath, ReadZip{edition, files});
  return files;
}

// Where a package unpacked its files, as the record has them but without their kinds, which a load of each
// carried bundle need not read.
std::vector<fs::path> PlacesOf(const FileEntity& package) {
  std::vector<fs::path> places;
  if (std::shared_ptr<const std::vector<Unpacked>> kept = KeptFilesOf(package)) {
    for (const Unpacked& unpacked : *kept) places.push_back(unpacked.file);
  } else if (std::optional<fs::path> file = UnpackedFileOf(package)) {
    places.push_back(*file);
  }
  return places;
}

// What a package of a list unpacked. Its kept zip names the files; without it, the file named after the
// package stands for them, and that file's own header decides its kind.
struct PackageFiles {
  std::shared_ptr<FileEntity> package;
  std::shared_ptr<const std::vector<Unpacked>> files;
  bool hasZip = false;
};

// The one record of what a list installed, which the start's check, the damage listener and the failed
// start's comparison all consult.
using InstallRecord = std::vector<PackageFiles>;

InstallRecord RecordOf(const FileList& list) {
  InstallRecord record;
  for (const auto& package : list.Values()) {
    PackageFiles& each = record.emplace_back(PackageFiles{package, KeptFilesOf(*package)});
    each.hasZip = each.files != nullptr;
    if (each.hasZip) continue;
    std::vector<Unpacked> named;
    if (std::optional<fs::path> file = UnpackedFileOf(*package)) named.push_back({*file, KindOf(*file)});
    each.files = std::make_shared<const std::vector<Unpacked>>(std::move(named));
  }
  return record;
}

const Unpacked* FindIn(const PackageFiles& each, const fs::path& file) {
  auto found = std::ranges::find(*each.files, file, &Unpacked::file);
  return found == each.files->end() ? nullptr : &*found;
}

// A folder that holds files, which may be a player's, and which no write of a file in its place may remove.
bool HoldsFiles(const fs::path& place) {
  std::error_code unknown;
  return FolderExists(place) && !fs::is_empty(place, unknown);
}

bool IsLink(const fs::path& place) {
  std::error_code unknown;
  return fs::is_symlink(fs::symlink_status(place, unknown));
}

// How a folder that holds files, or a link to one, at `place` blocks a file of `package` (such as "the
// installed package arts.zip"), and what follows while it stands.
std::string Blocking(const fs::path& place, bool isLink, std::string_view package, std::string_view follows) {
  return fmt::format(
      "the {0} {1} stands where {2} puts a file, {3}, so {4} while it is there: remove that {0}",
      isLink ? "link" : "folder", place.string(), package,
      isLink ? "and leads to a folder that holds files" : "and holds files", follows);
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
    return UpdateManager::ReadList(ReadFile(file), "", false);
  } catch (const Error&) {
    return std::make_shared<FileList>();
  }
}

// Judges each file once, however many packages unpacked it: a later package may have replaced an earlier
// one's, so a bundle or a script is whole at the size that any of them gives it.
class Judge {
 public:
  explicit Judge(const InstallRecord& record) {
    for (const PackageFiles& each : record) {
      for (const Unpacked& unpacked : *each.files) {
        if (unpacked.kind == InstalledKind::Data || !unpacked.size) continue;
        sizes_[unpacked.file].insert(*unpacked.size);
        crcs_[unpacked.file].insert(*unpacked.crc);
      }
    }
  }

  // A folder that blocks a file of the package decides for it, whatever else is wrong with it, since no
  // install can mend the package while that folder stands.
  std::optional<Unwhole> FaultOf(const PackageFiles& each, bool isPackaged) {
    std::optional<Unwhole> first;
    for (const Unpacked& unpacked : *each.files) {
      std::optional<Unwhole> fault = FaultOf(each, unpacked, isPackaged);
      if (fault && fault->blockingFolder) return fault;
      if (!first) first = std::move(fault);
    }
    return first;
  }

 private:
  std::optional<Unwhole> FaultOf(const PackageFiles& each, const Unpacked& unpacked, bool isPackaged) {
    const std::string name = unpacked.file.filename().string();
    std::error_code unknown;
    fs::file_status status = fs::status(unpacked.file, unknown);
    if (!fs::exists(status)) {
      const fs::path carried = Platform().StreamingAssetsPath() / unpacked.file.filename();
      // Only a bundle is read from the package in its place: scripts and other files of an update are read
      // from the data folder alone.
      if (isPackaged && unpacked.kind == InstalledKind::Bundle && FileExists(carried)) return std::nullopt;
      return Unwhole{each.package, fmt::format("{} is missing", name)};
    }
    if (fs::is_directory(status)) {
      // An empty one loses nothing when the unzip replaces it; one that holds files may be a player's.
      if (!HoldsFiles(unpacked.file)) {
        return Unwhole{each.package, fmt::format("an empty folder stands where {} goes", name)};
      }
      const bool isLink = IsLink(unpacked.file);
      return Unwhole{each.package,
                     fmt::format("a {} stands where {} goes",
                                 isLink ? "link to a folder of files" : "folder of files", name),
                     unpacked.file, isLink};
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
      return std::nullopt;
    }
    auto judged = faults_.find(unpacked.file);
    if (judged == faults_.end()) judged = faults_.emplace(unpacked.file, BundleFaultOf(unpacked.file)).first;
    if (judged->second) return Unwhole{each.package, *judged->second};
    return std::nullopt;
  }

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

std::shared_ptr<FileList> PackagedList() {
  return ListIn(Platform().StreamingAssetsPath() / AppConst::HotresVersion);
}

// The installed entry is the one that the application carries, so its files may lie in the packaged data.
bool IsCarried(const FileEntity& package, const FileList& packaged) {
  std::shared_ptr<FileEntity> carried = packaged.Get(package.fileName);
  return carried && carried->check == package.check;
}

std::vector<Unwhole> UnwholeIn(const InstallRecord& record) {
  const std::shared_ptr<FileList> packaged = PackagedList();
  Judge judge(record);
  std::vector<Unwhole> unwhole;
  for (const PackageFiles& each : record) {
    const bool isPackaged = IsCarried(*each.package, *packaged);
    // Listed as the application came, without carrying it, as a module's package is until installed.
    auto isUnpacked = [&] {
      return std::ranges::any_of(*each.files,
                                 [](const Unpacked& unpacked) { return fs::exists(unpacked.file); });
    };
    if (isPackaged && !each.hasZip && !each.package->IsBase() && !isUnpacked()) continue;
    if (std::optional<Unwhole> fault = judge.FaultOf(each, isPackaged)) unwhole.push_back(std::move(*fault));
  }
  return unwhole;
}

// When a package that is taken off the installed list is installed again.
std::string AtTheNextCheck() {
  return AppConst::UpdateCheck ? "at the next update check"
                               : "at the next start that checks for updates, with UpdateCheck \"true\"";
}

// The lists that the hot update keeps in the data folder.
constexpr std::array listNames = {AppConst::HotresVersion, AppConst::HotresRemoteVersion,
                                  AppConst::HotresVersionNum};

// A killed write leaves its aside file, which nothing else would remove. Only the aside files of what the
// host writes there go: a list, an installed file, a kept zip; any other is a game's own.
void RemoveAsideFiles(const std::vector<std::shared_ptr<FileList>>& lists) {
  const fs::path data = Util::DataPath();
  std::set<fs::path> written;
  for (const char* list : listNames) written.insert(data / list);
  for (const auto& list : lists) {
    for (const auto& package : list->Values()) {
      written.insert(package->filePath);
      if (std::optional<fs::path> file = UnpackedFileOf(*package)) written.insert(*file);
      for (const fs::path& place : PlacesOf(*package)) written.insert(place);
    }
  }
  for (const fs::path& folder : {data, Util::DataZipPath()}) {
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(folder, unreadable)) {
      const std::string path = entry.path().string();
      std::error_code ignored;
      if (path.ends_with(asideSuffix) && written.contains(path.substr(0, path.size() - asideSuffix.size())) &&
          entry.is_regular_file(ignored))
        fs::remove(entry, ignored);
    }
  }
}

// A folder in a list's place fails every write of it: an empty one is removed, since it loses nothing.
void ClearListPlaces() {
  for (const char* list : listNames) {
    const fs::path place = Util::DataPath() / list;
    std::error_code unknown;
    if (!FolderExists(place) || HoldsFiles(place)) continue;
    if (fs::remove(place, unknown)) LogWarning("an empty folder stood where {} goes, and is removed", list);
  }
  if (std::optional<std::string> blocked = BlockedList())
    LogWarning("{}, so no update is fetched while it is there: remove that folder", *blocked);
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

// The kind of a file as the first package to unpack it gives it, or by the file itself when none does.
InstalledKind KindIn(const InstallRecord& record, const fs::path& file) {
  for (const PackageFiles& each : record) {
    if (const Unpacked* unpacked = FindIn(each, file)) return unpacked->kind;
  }
  return KindOf(file);
}

bool IsBlocked(const PackageFiles& each) {
  return std::ranges::any_of(*each.files, [](const Unpacked& unpacked) { return HoldsFiles(unpacked.file); });
}

// What the packages of a record hold of a file. A package whose kept zip gives the file its checksum holds
// it as it is, and then the file is whole, whichever package's it is; one whose zip gives another differs;
// one without its zip cannot be compared.
struct Owners {
  std::vector<std::string> faithful;
  std::vector<std::string> differing;
  std::vector<std::string> uncompared;

  // Differing or not compared, in the list's order.
  std::vector<std::string> suspected;
};

Owners OwnersOf(const InstallRecord& record, const fs::path& file) {
  Owners owners;
  // Nothing where the file cannot be read, which no entry then matches.
  std::optional<std::optional<uint32_t>> crc;
  for (const PackageFiles& each : record) {
    const Unpacked* unpacked = FindIn(each, file);
    // The start's check names a package that a folder blocks, and nothing could install it again.
    if (!unpacked || IsBlocked(each)) continue;
    const std::string& name = each.package->fileName;
    if (!each.hasZip) {
      if (unpacked->kind == InstalledKind::Data) continue;
      owners.uncompared.push_back(name);
      owners.suspected.push_back(name);
      continue;
    }
    if (!crc) {
      try {
        crc = CrcOfFile(file);
      } catch (const Error&) {
        crc = std::optional<uint32_t>();
      }
    }
    if (*crc == unpacked->crc) {
      owners.faithful.push_back(name);
    } else {
      owners.differing.push_back(name);
      owners.suspected.push_back(name);
    }
  }
  return owners;
}

std::string PackagesAre(const std::vector<std::string>& names) {
  return fmt::format("{} {} {}", names.size() == 1 ? "package" : "packages", Listed(names),
                     names.size() == 1 ? "is" : "are");
}

// A damaged file that no installed package suspects. A loose script that its package holds as it is, or a
// loose file that a script opened as a bundle, is the script's own fault, which its reader reports. Says
// whether anything was said.
bool SayUnowned(const fs::path& file, InstalledKind kind, const Owners& owners, const std::string& cause) {
  const std::string name = file.filename().string();
  const bool isBundle = kind == InstalledKind::Bundle;
  if (!owners.faithful.empty()) {
    if (!isBundle) return false;
    LogWarning(
        "the bundle {} in the data folder is damaged as its {} holds it, so installing it again "
        "would not mend it: {}",
        name,
        owners.faithful.size() == 1 ? "package " + owners.faithful[0] : "packages " + Listed(owners.faithful),
        cause);
    return true;
  }
  // Taken off the installed list at an earlier start, as a package of the server's list that is not
  // installed.
  Owners offered = OwnersOf(RecordOf(*ListIn(Util::DataPath() / AppConst::HotresRemoteVersion)), file);
  std::vector<std::string> names = offered.differing;
  if (isBundle) {
    names = offered.suspected;
    names.insert(names.end(), offered.faithful.begin(), offered.faithful.end());
  }
  if (!names.empty()) {
    LogWarning("the {} {} in the data folder is damaged, and its {} not installed, so {} installed {}: {}",
               isBundle ? "bundle" : "file", name, PackagesAre(names),
               names.size() == 1 ? "it is" : "they are", AtTheNextCheck(), cause);
    return true;
  }
  if (!isBundle) return false;
  LogWarning("the bundle {} in the data folder is damaged, and no installed package holds it: {}", name,
             cause);
  return true;
}

// Each file is reported once in a run, however often it is read.
std::set<fs::path>& Reported() {
  static std::set<fs::path> reported;
  return reported;
}

bool IsReported(const fs::path& file) { return Reported().contains(file.lexically_normal()); }

void MarkReported(const fs::path& file) { Reported().insert(file.lexically_normal()); }

}  // namespace

std::optional<fs::path> UnpackedFileOf(const FileEntity& package) {
  return ResolveUnder(package.savePath, ReplaceAll(package.fileName, ".zip", ""));
}

std::vector<Unwhole> FindUnwhole(const FileList& installed) { return UnwholeIn(RecordOf(installed)); }

std::optional<std::string> BlockingFolderOf(const FileEntity& package) {
  for (const fs::path& file : PlacesOf(package)) {
    if (HoldsFiles(file)) {
      return Blocking(file, IsLink(file), "the package " + package.fileName + " of the update",
                      "it is neither fetched nor installed");
    }
  }
  return std::nullopt;
}

std::optional<std::string> BlockedList() {
  for (const char* list : listNames) {
    const fs::path place = Util::DataPath() / list;
    if (HoldsFiles(place))
      return fmt::format("the folder {} stands where the hot update keeps {}, and holds files",
                         place.string(), list);
  }
  return std::nullopt;
}

Routine CheckInstall() {
  const fs::path folder = Util::DataPath();
  ClearListPlaces();
  // Without a readable list the comparison installs everything, and there is nothing to check.
  const std::shared_ptr<FileList> installed = ListIn(folder / AppConst::HotresVersion);
  RemoveAsideFiles({installed, ListIn(folder / AppConst::HotresRemoteVersion)});
  std::vector<Unwhole> unwhole = FindUnwhole(*installed);

  std::vector<std::string> takenOff;
  FileEntities fromZips;
  for (const Unwhole& each : unwhole) {
    const FileEntity& package = *each.package;
    if (each.blockingFolder) {
      // Fetching it again would fail at its unzip, as every unzip again would.
      LogWarning("{}",
                 Blocking(*each.blockingFolder, each.isLink, "the installed package " + package.fileName,
                          "the package cannot be installed again"));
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

std::optional<std::string> WhyNotCarried(std::string_view bundleName) {
  std::optional<fs::path> file = ResolveUnder(Util::DataPath(), bundleName);
  if (!file) return std::nullopt;
  const std::shared_ptr<FileList> packaged = PackagedList();
  std::vector<std::string> others;
  for (const auto& package : ListIn(Util::DataPath() / AppConst::HotresVersion)->Values()) {
    if (std::ranges::count(PlacesOf(*package), *file) == 0) continue;
    if (IsCarried(*package, *packaged)) return std::nullopt;
    others.push_back(package->fileName);
  }
  if (others.empty()) return std::nullopt;
  return fmt::format("the installed {} of another edition than the one that the application carries",
                     PackagesAre(others));
}

void ForgetDamagedFile(const fs::path& file, const std::string& cause) {
  const fs::path folder = Util::DataPath();
  if (!AppConst::UpdateMode || file.parent_path().lexically_normal() != folder.lexically_normal()) return;
  if (IsReported(file)) return;
  const std::string name = file.filename().string();
  try {
    const InstallRecord record = RecordOf(*ListIn(folder / AppConst::HotresVersion));
    const InstalledKind kind = KindIn(record, file);
    Owners owners = OwnersOf(record, file);
    // Without its zip, only a bundle is known for the package's own: a script may have opened any file as
    // one.
    std::vector<std::string> damaged = kind == InstalledKind::Bundle ? owners.suspected : owners.differing;
    if (!owners.faithful.empty() || damaged.empty()) {
      if (SayUnowned(file, kind, owners, cause)) MarkReported(file);
      return;
    }
    TakeOffInstalledList(damaged);
    MarkReported(file);
    LogWarning("the installed {} {} is damaged, so its {} installed again {}: {}",
               kind == InstalledKind::Bundle ? "bundle" : "file", name, PackagesAre(damaged),
               AtTheNextCheck(), cause);
  } catch (const Error& error) {
    LogError("the installed file {} is damaged ({}), and the installed list cannot say so: {}", name, cause,
             error.what());
  }
}

void ForgetDamagedScripts(const std::string& cause) {
  if (!AppConst::UpdateMode) return;
  try {
    const InstallRecord record = RecordOf(*ListIn(Util::DataPath() / AppConst::HotresVersion));
    std::set<fs::path> scripts;
    for (const PackageFiles& each : record) {
      for (const Unpacked& unpacked : *each.files)
        if (unpacked.kind == InstalledKind::Script) scripts.insert(unpacked.file);
    }
    std::erase_if(scripts, IsReported);
    std::vector<std::pair<fs::path, Owners>> suspected;
    std::vector<std::string> takenOff;
    for (const fs::path& file : scripts) {
      Owners owners = OwnersOf(record, file);
      if (!owners.faithful.empty() || owners.suspected.empty()) continue;
      for (const std::string& name : owners.suspected)
        if (std::ranges::count(takenOff, name) == 0) takenOff.push_back(name);
      suspected.emplace_back(file, std::move(owners));
    }
    TakeOffInstalledList(takenOff);
    for (const auto& [file, owners] : suspected) {
      MarkReported(file);
      const std::string name = file.filename().string();
      if (!owners.differing.empty()) {
        LogWarning("the installed file {} is damaged, so its {} installed again {}: {}", name,
                   PackagesAre(owners.suspected), AtTheNextCheck(), cause);
      } else {
        LogWarning(
            "the installed file {} may be damaged, and its {} without a zip in Zips to compare it with, so "
            "{} fetched again {}: {}",
            name, PackagesAre(owners.uncompared), owners.uncompared.size() == 1 ? "it is" : "they are",
            AtTheNextCheck(), cause);
      }
    }
  } catch (const Error& error) {
    LogError("the installed scripts cannot be compared with their packages: {}", error.what());
  }
}

}  // namespace fenmo
