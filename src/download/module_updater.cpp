/*
 * Takes packages through pre-test, download, verification and unzip, and reports each stage to a
 * subclass through virtual methods. The routines own a shared Run, and the component keeps only a
 * weak pointer to it. Setting its `over` flag makes UntilOver drop DownloadAndVerify. After a good
 * verification the unzip continues as a separate routine.
 */
#include "download/module_updater.h"

#include "download/engine_choice.h"
#include "download/verify_tasks.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "host/util/data_paths.h"
#include "update/decompress_task.h"
#include "update/get_update_files_task.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

// The MD5 pre-test: the packages that do not lie intact in the downloaded-packages folder, last first.
FileEntities FindMissing(const FileEntities& packages) {
  const fs::path folder = Util::DataZipPath();
  FileEntities missing;
  for (auto each = packages.rbegin(); each != packages.rend(); ++each) {
    const FileEntity& package = **each;
    if (IsDownloaded(package, folder)) continue;
    // Only a file that is present but fails the check is logged as damaged; an absent one is
    // simply fetched.
    if (fs::path path = folder / package.fileName; FileExists(path)) {
      LogInfo("check md5 failed ..{}", path.string());
    }
    LogInfo("asyn.load {}", package.fileName);
    missing.push_back(*each);
  }
  LogInfo("asyn.upate size = {}, download cnt = {}", TotalSize(missing), missing.size());
  return missing;
}

}  // namespace

void ModuleUpdater::StartRun(FileEntities packages) {
  StopRun();
  auto run = std::make_shared<Run>(Run{std::move(packages)});
  run_ = run;
  StartRoutine(UntilOver(run, DownloadAndVerify(run)));
}

void ModuleUpdater::StopRun() {
  if (auto run = run_.lock()) run->over = true;
}

bool ModuleUpdater::IsRunning() const {
  // A Run whose routines are gone has expired, and that counts as not running too.
  auto run = run_.lock();
  return run && !run->over;
}

float ModuleUpdater::StageProgress() const {
  const UpdateManager& catalogue = UpdateManager::Instance();
  return decompressing ? catalogue.decompressPercent : catalogue.percent;
}

bool ModuleUpdater::GoesOn(const Run& run) const {
  return !run.over && IsLive() && Owner().ActiveInHierarchy();
}

// Drops the steps, and with them their requests, without waiting for what they wait for.
Routine ModuleUpdater::UntilOver(std::shared_ptr<Run> run, Routine steps) {
  while (!run->over && steps.Advance()) {
    Wait wait = steps.Current();
    co_await WaitUntil([&] { return run->over || wait.IsOver(); });
  }
}

Routine ModuleUpdater::DownloadAndVerify(std::shared_ptr<Run> run) {
  updateting = true;
  decompressing = false;
  const FileEntities missing = FindMissing(run->packages);
  const int64_t bytes = TotalSize(missing);
  if (missing.empty()) {
    OnNothingToDownload();
  } else {
    Guarded([&] { OnStartDownload(missing); });
    // The report may have stopped the run or deactivated the object, so this is tested before the
    // engine sends anything.
    if (!GoesOn(*run)) co_return;
    DownloadRun engineRun{missing, run->packages, RangeEngineHost()};
    DownloadOutcome download = co_await DownloadWithChosenEngine(std::move(engineRun));
    if (!download.succeeded) {
      // Marked over before the report. A StartRun from within the report makes a new Run, which
      // this routine does not touch.
      run->over = true;
      ForgetCachedList();
      Guarded([&] { OnDownloadFailed(download.failedList); });
      LogInfo("Download failedlist > 0.");
      co_return;
    }
  }
  co_await NextFrame();

  Guarded([&] { OnStartVerify(bytes); });
  if (!GoesOn(*run)) co_return;
  decompressing = true;
  UpdateManager::Instance().decompressPercent = 0;
  // The whole list is verified, not just what was fetched: with three packages and one missing,
  // all three are checked.
  VerifyCompressFilesTask verification(run->packages);
  co_await verification;
  if (!verification.verify) {
    run->over = true;
    ForgetCachedList();
    Guarded([&] { OnVerifyFailed(verification.failedList); });
    LogInfo("Download verify failed.");
    co_return;
  }
  LogInfo("DecompressWhenFinish-");
  // Started outside UntilOver, so StopRun can set `over` but cannot cut the unzip short. The
  // routine's own pointer keeps the Run alive.
  StartRoutine(Unzip(run));
}

Routine ModuleUpdater::Unzip(std::shared_ptr<Run> run) {
  DecompressTask unzip(run->packages);
  Guarded([this] { OnStartUnzip(); });
  co_await unzip;
  // Set before either report, so that IsRunning is false for this run and a report can start
  // another.
  run->over = true;
  if (unzip.error) {
    Guarded([&] { OnUnzipFailed(*unzip.error); });
    LogInfo("DecompressWhenFinish UpdateFailure");
  } else {
    OnUnzipped();
  }
}

}  // namespace fenmo
