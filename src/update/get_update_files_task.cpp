// Older lines here keep their log channels (see "Two log channels" in docs/architecture.md); a new line
// follows the rule there.

#include "update/get_update_files_task.h"

#include <chrono>

#include "base/error.h"
#include "base/utf8.h"
#include "engine/core/clock.h"
#include "host/app_const.h"
#include "host/log.h"
#include "host/util/data_paths.h"
#include "update/installed_packages.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

// The local time in units of 100 nanoseconds since the beginning of the year 1.
int64_t LocalTicks() {
  using namespace std::chrono;
  using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
  auto now = system_clock::now();
  time_t stamp = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&stamp, &local);
  return (floor<Ticks>(now) - sys_days(year(1) / January / 1) + seconds(local.tm_gmtoff)).count();
}

void LogTime(std::string_view format) { LOG::Log(format, static_cast<float>(Time::Real())); }

void LogChange(std::string_view kind, const FileEntity& package) {
  if (!AppConst::IsProduction()) LogInfo("update=> {} {}", kind, package.fileName);
}

// A module's package may be listed without ever having been installed, so its file must be there too.
bool IsUpToDate(const FileEntity& offered, const FileEntity& installed) {
  if (offered.check != installed.check) return false;
  if (offered.IsBase() && installed.IsBase()) return true;
  std::optional<fs::path> unpacked = UnpackedFileOf(offered);
  return unpacked && FileExists(*unpacked);
}

}  // namespace

std::string UncachedUrl(std::string_view baseUrl, std::string_view fileName) {
  return fmt::format("{0}/{1}?t={2}", baseUrl, fileName, LocalTicks());
}

void ForgetCachedList() {
  std::error_code failure;
  if (fs::remove(Util::DataPath() / AppConst::HotresVersionNum, failure))
    LogInfo("the server's file list is fetched again at the next comparison, since its packages failed");
}

Routine GetUpdateFilesTask::DoTask() {
  LogTime("start version 1, {0}");
  try {
    // No list could be kept, so every start would fetch it, and everything that it names, again.
    if (std::optional<std::string> blocked = BlockedList()) throw Error("{}: remove that folder", *blocked);
    std::shared_ptr<FileList> remote = ReadCachedList();
    if (!remote) remote = co_await FetchList();
    Compare(remote);
  } catch (const std::exception& failure) {
    if (!error) error = failure.what();
    LOG::Error("GetUpdateFilesTask = {0}", failure.what());
  }
  if (OnCompelete) OnCompelete(error);
}

std::shared_ptr<FileList> GetUpdateFilesTask::ReadCachedList() {
  const fs::path tag = Util::DataPath() / AppConst::HotresVersionNum;
  // No fault: a list whose packages failed is forgotten by its tag.
  if (!FileExists(tag)) return nullptr;
  try {
    if (DecodeText(ReadFile(tag)) != remoteVersionNum) return nullptr;
    version = ReadFile(Util::DataPath() / AppConst::HotresRemoteVersion);
    LogTime("start version 2, {0}");
    return UpdateManager::ParseVersion(version, url);
  } catch (const Error& failure) {
    LogWarning("the server's file list is fetched again: {}", failure.what());
    return nullptr;
  }
}

RoutineOf<std::shared_ptr<FileList>> GetUpdateFilesTask::FetchList() {
  LogTime("start version 3, {0}");
  WebRequest request(UncachedUrl(url, AppConst::HotresVersion));
  request.timeout = timeOut;
  co_await request;
  if (request.Failed()) {
    // The completion gets the request's own text; the log also says where the list was looked for.
    error = request.ErrorText();
    throw Error("{}, url = {}/{}", *error, url, AppConst::HotresVersion);
  }
  version = request.TakeBody();
  LogTime("start version 4, {0}");

  std::shared_ptr<FileList> list;
  try {
    list = UpdateManager::ParseVersion(version, url);
  } catch (const Error& failure) {
    throw Error("{} is not a file list: {}", request.url, failure.what());
  }
  // The list goes first: a tag without its list would pass for up to date after a kill.
  const fs::path folder = Util::DataPath();
  CreateFolder(folder);
  ReplaceFile(folder / AppConst::HotresRemoteVersion, version);
  ReplaceFile(folder / AppConst::HotresVersionNum, remoteVersionNum);
  LogTime("start version 5, {0}");
  co_return list;
}

std::shared_ptr<FileList> GetUpdateFilesTask::ReadInstalledList() const {
  try {
    Bytes bytes = ReadFile(Util::DataPath() / AppConst::HotresVersion);
    LogTime("start version 5.3 {0}");
    return UpdateManager::ParseVersion(bytes, url);
  } catch (const Error& failure) {
    LogWarning("the installed file list counts as empty: {}", failure.what());
    return std::make_shared<FileList>();
  }
}

void GetUpdateFilesTask::Compare(const std::shared_ptr<FileList>& remote) {
  UpdateManager& catalogue = UpdateManager::Instance();
  catalogue.SetRemoteVersion(remote);
  LogTime("start version 5.1, {0}");
  std::shared_ptr<FileList> installed = ReadInstalledList();
  LogTime("start version 6 {0}");
  catalogue.SetLocalVersion(installed);

  catalogue.ClearUpdateFiles();
  for (const auto& offered : remote->Values()) Decide(offered, *installed);
  totalSize = TotalSize(updateFiles);
  LOG::Log("totalsize {0}", totalSize);
  LogTime("start version 7 {0}");
}

void GetUpdateFilesTask::Decide(const std::shared_ptr<FileEntity>& offered, const FileList& installedList) {
  std::shared_ptr<FileEntity> installed = installedList.Get(offered->fileName);
  if (installed && IsUpToDate(*offered, *installed)) return;
  if (!installed) LogChange("new", *offered);
  if (!offered->IsBase()) return UpdateManager::Instance().InsertUpdateBundle(offered->fileName, offered);
  // Its unzip would fail at every start until the folder goes; the start's check names it from then on.
  if (std::optional<std::string> blocked = BlockingFolderOf(*offered)) return LogWarning("{}", *blocked);

  needUncompressFiles.push_back(offered);
  if (installed && IsDownloaded(*offered, dataZipPath)) return;
  if (installed) LogChange("modify", *offered);
  updateFiles.push_back(offered);
}

}  // namespace fenmo
