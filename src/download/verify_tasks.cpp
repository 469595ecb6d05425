// Older lines here keep their log channels (see "Two log channels" in docs/architecture.md); a new line
// follows the rule there.

#include "download/verify_tasks.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "host/app_const.h"
#include "host/log.h"
#include "host/thread_manager.h"
#include "host/util/files.h"
#include "update/get_update_files_task.h"

namespace fenmo {

// Formats, whose arguments are the path or the error, and for a mismatch the local MD5, the listed one and
// the path.
struct VerifyTask::Wording {
  LOG::LogFunction missingLog;
  const char* missing;
  const char* locked;
  const char* mismatch;
  const char* groupError;
  void (*logStartError)(const char* cause);
};

// What the groups report to, and share with the task. Packages are named by their place in the list.
struct VerifyTask::Tally {
  // One group's result. With `verify` false and no `bad`, the group ended on an exception and not
  // on a package.
  struct Report {
    bool verify = false;
    std::vector<size_t> good;
    std::optional<size_t> bad;
  };

  void OnFinish(Report report) {
    std::lock_guard guard(lock);
    if (!AppConst::IsProduction())
      LogInfo("验证文件完毕:{},left={}", report.verify ? "True" : "False", running);
    reports.push_back(std::move(report));
    --running;
  }

  size_t Running() {
    std::lock_guard guard(lock);
    return running;
  }

  std::mutex lock;
  size_t running = 0;
  std::vector<Report> reports;
};

// The work of one pool job. It carries copies of the paths and MD5s, so the job need not touch the
// package objects, and an index to find each package again on the main thread.
struct VerifyTask::Group {
  struct Package {
    size_t index;
    std::string path;
    std::string md5;
  };

  void ProcessVerify() const {
    LogInfo("ProcessVerify start");
    Tally::Report report;
    try {
      for (auto file = files.begin(); file != files.end() && !report.bad; ++file) {
        // A cancelled group leaves without a report, so `running` goes on counting it.
        if (WorkCancelled()) return;
        if (IsGood(*file)) {
          report.good.push_back(file->index);
        } else {
          report.bad = file->index;
        }
      }
      report.verify = !report.bad;
    } catch (const std::exception& error) {
      // `verify` is still false here, and the packages found good before the error stay in the
      // report.
      Say(LogError, wording->groupError, error.what());
    }
    task->OnFinish(std::move(report));
  }

  bool IsGood(const Package& file) const {
    LogInfo("verify {}", file.path);
    if (!FileExists(file.path)) {
      Say(wording->missingLog, wording->missing, file.path);
      return false;
    }
    // Waits up to ten times 100 ms, about a second in all, for the lock to go. After that the file
    // is hashed even if it is still locked.
    for (int waits = 0; waits < 10 && !WorkCancelled() && Util::IsFileLocked(file.path); ++waits) {
      Say(LogError, wording->locked, file.path);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::string local = Util::md5file(file.path);
    if (local != file.md5) Say(LogError, wording->mismatch, local, file.md5, file.path);
    // Compares exact text, so a listed MD5 in another letter case counts as a mismatch.
    return local == file.md5;
  }

  // The format is chosen at run time, hence `vformat`. Surplus arguments are ignored, which lets a
  // wording leave out trailing values, but one with more places than values would throw.
  static void Say(LOG::LogFunction log, const char* format, const auto&... values) {
    log(fmt::vformat(format, fmt::make_format_args(values...)));
  }

  std::vector<Package> files;
  const Wording* wording;
  // Shared, so that a job which outlasts the waiting routine still has somewhere to report.
  std::shared_ptr<Tally> task;
};

// Looks at the count once a frame rather than blocking the main thread. The result is ready only
// when each group has reported, or when starting them has thrown.
RoutineOf<VerifyTask::Findings> VerifyTask::CheckInGroups(const Wording& wording) {
  auto tally = std::make_shared<Tally>();
  Findings findings;
  try {
    StartGroups(wording, tally);
    while (tally->Running() > 0) co_await NextFrame();
    // Read without the lock: a count of 0 means that no group will add a report any more.
    for (const Tally::Report& report : tally->reports) {
      verify = verify && report.verify;
      for (size_t index : report.good) findings.good.push_back(updateFiles[index]);
      if (report.bad) findings.bad.push_back(updateFiles[*report.bad]);
    }
  } catch (const std::exception& error) {
    // Groups queued before the error may still be running, which is what `groupsLeft` then shows.
    verify = false;
    wording.logStartError(error.what());
  }
  finish = true;
  findings.groupsLeft = tally->Running();
  co_return findings;
}

void VerifyTask::StartGroups(const Wording& wording, const std::shared_ptr<Tally>& tally) const {
  const size_t count = updateFiles.size();
  // 3 packages give 3 / 5 = 0, raised to one group. 23 give 4 groups if there are that many
  // workers. An empty list also gets one group, which has nothing to check and reports success.
  const size_t groupCount =
      std::clamp<size_t>(count / DefaultFilesCount, 1, std::max(ThreadManager::MaxWorkerThreads, 1));
  std::vector<Group> groups(groupCount, {{}, &wording, tally});
  for (size_t index = 0; index < count; ++index) {
    // The last group takes the remainder too.
    Group& group = groups[std::min(index / (count / groupCount), groupCount - 1)];
    group.files.push_back({index, updateFiles[index]->filePath, updateFiles[index]->md5});
  }

  // Set before the first job is queued. A quick group would otherwise lower a count of 0, and the
  // unsigned value would wrap.
  tally->running = groupCount;
  LogInfo("file count {}", count);
  for (size_t index = groupCount; index-- > 0;) {
    LogInfo("DoVerify {}", index);
    ThreadManager::QueueUserWorkItem([group = std::move(groups[index])] { group.ProcessVerify(); });
  }
}

VerifyCompressFilesTask::VerifyCompressFilesTask(const GetUpdateFilesTask& task)
    : VerifyTask(task.updateFiles) {}

Routine VerifyCompressFilesTask::DoTask() {
  static constexpr Wording wording = {
      .missingLog = LogError,
      .missing = "文件不存在:{}",
      .locked = "VerifyLocalData 文件被锁定:{}",
      .mismatch = "VerifyLocalData 文件md5不同:local={},remote={},file={}",
      .groupError = "校验文件失败!{}",
      .logStartError = [](const char* cause) { LOG::Error("校验文件失败: {0}", cause); }};

  LOG::Log("校验压缩包");
  // Nothing to check counts as success: `verify` keeps its initial true.
  if (updateFiles.empty()) {
    LogInfo("Verify updateFiles fileCount <= 0");
    finish = true;
    co_return;
  }
  Findings findings = co_await CheckInGroups(wording);
  // Can be empty although `verify` is false, when a group or the start ended on an exception.
  // Callers need `verify` to tell that from success.
  failedList = std::move(findings.bad);
  if (!verify) {
    LOG::Log("verify failed subTasks.Count = {0}, finish = {1}", findings.groupsLeft, "True");
    for (const auto& package : updateFiles) LOG::Log("verify failed updateFiles = {0}", package->filePath);
  }
  LOG::Log("校验压缩包结束");
}

VerifyFilesTask::VerifyFilesTask(const GetUpdateFilesTask& task) : VerifyTask(task.updateFiles) {}

Routine VerifyFilesTask::DoTask() {
  // This mismatch text has two places, so the path that is passed third is not printed.
  static constexpr Wording wording = {
      .missingLog = LogInfo,
      .missing = "文件不存在 verifyfile task:{}",
      .locked = "VerifyLocalDataByCompression 文件被锁定:{}",
      .mismatch = "VerifyLocalDataByCompression 文件md5不同:local={},remote={}",
      .groupError = "校验压缩包失败!{}",
      .logStartError = [](const char* cause) { LogError("校验文件失败:{}", cause); }};

  LogInfo("校验文件开始");
  Findings findings = co_await CheckInGroups(wording);
  // Packages that follow a bad one in their group were not looked at and are missing here, even if
  // they are intact.
  for (const auto& package : findings.good) verifieds.push_back(package->fileName);
  LogInfo("校验文件结束");
}

}  // namespace fenmo
