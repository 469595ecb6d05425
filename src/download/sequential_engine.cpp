/*
 * Downloads packages one by one through memory and stores each when its request has succeeded.
 * `DoTask` runs a first pass over the whole list and then passes over what failed, where `RunPass`
 * hands each package to `DownloadFile`. That takes a fresh task through its steps and reads
 * `error` between them, since each step may set it.
 */
#include "download/sequential_engine.h"

#include <fmt/core.h>

#include "download/package_file.h"
#include "engine/core/log.h"
#include "host/app_const.h"

namespace fenmo {

void PlexaDownloadTask::Download(std::shared_ptr<FileEntity> entity) {
  fileEntity = std::move(entity);
  url = fileEntity->fileUrl;
  path = fileEntity->filePath;
  fileSize = fileEntity->size;
  try {
    request_.emplace(TimestampedUrl(url));
    request_->timeout = Timeout();
    request_->Send();
  } catch (const std::exception& failure) {
    error = fmt::format("create web request failed. {}", failure.what());
    LogError(*error);
    Dispose();
    // Spares `DoTask` from awaiting a request that no longer exists; `error` then carries the
    // failure on.
    isDone = true;
  }
}

Routine PlexaDownloadTask::DoTask() {
  if (!isDone) co_await *request_;
  isDone = true;
}

void PlexaDownloadTask::CheckError() {
  if (!request_ || !request_->Failed()) return;
  error = request_->ErrorText();
  LogError("PlexaDownloadTask = {}, url = {}", *error, url);
}

// Needs a request that has ended without an error, because it reads the body. `downloadSize` stays
// 0 if storing fails.
void PlexaDownloadTask::ProcessWrite() {
  // A folder that cannot be made fails the write, with the better message.
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  error = StorePackage(path, request_->Body());
  if (!error) downloadSize = std::ssize(request_->Body());
}

Routine PlexaDownloadFilesTask::DoTask() {
  FileEntities failed = co_await RunPass(updateFiles);
  int retryTimes = failed.empty() ? 0 : AppConst::dowloadRetryTimes;
  for (; retryTimes > 0; --retryTimes) {
    LogWarning("retryTimes = {}failedCount{}", retryTimes, failed.size());
    co_await WaitSeconds(0.5);
    // A pass that mends everything still leads to one more warning and pause before this ends the
    // loop, unless it was the last one allowed.
    if (failed.empty()) break;
    failed = co_await RunPass(failed);
    co_await NextFrame();
  }
  co_await NextFrame();
}

// Takes the list by value, so the pass has its own copy while the caller's list waits to be
// replaced by the result.
RoutineOf<FileEntities> PlexaDownloadFilesTask::RunPass(FileEntities packages) {
  // Only the attempts of the latest pass remain, so a package that succeeds on a retry is no
  // longer listed.
  failedList.clear();
  FileEntities failed;
  for (const auto& package : packages) {
    DeletePackage(package->filePath);
    bool stored = co_await DownloadFile(package);
    if (!stored) failed.push_back(package);
    UpdateProcess(currentSize);
  }
  co_return failed;
}

RoutineOf<bool> PlexaDownloadFilesTask::DownloadFile(std::shared_ptr<FileEntity> entity) {
  auto task = std::make_shared<PlexaDownloadTask>();
  task->Download(std::move(entity));
  if (!AppConst::IsProduction()) LogInfo("DownloadFile start download {}", task->path);
  co_await task->DoTask();
  task->CheckError();
  if (!AppConst::IsProduction()) {
    LogInfo("PlexaDownloadFilesTask end download {}isError = {}", task->path,
            task->isError() ? "True" : "False");
    if (task->isError()) LogInfo("PlexaDownloadFilesTask error = {}", *task->error);
  }

  if (!task->isError()) task->ProcessWrite();
  // Asked again after the write, so this catches both a failed request and a failed store.
  if (task->isError()) failedList.push_back(task);
  // Adds only stored bytes, so a package that fails first and succeeds later counts once.
  currentSize += task->downloadSize;
  // `failedList` may keep the task, so its request is let go here. `error` outlives that and still
  // gives the result below.
  task->Dispose();
  co_await NextFrame();
  co_return !task->isError();
}

}  // namespace fenmo
