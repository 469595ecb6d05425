/*
 * Unzips each package in a job of its own while a routine polls a shared Tally once a frame and
 * publishes the finished share. A job catches its failure and reports it as text, so one bad
 * package does not stop the others. The jobs and the routine share ownership of the Tally, so it
 * lasts until the last of them lets go.
 */
#include "update/decompress_task.h"

#include <unistd.h>

#include <mutex>

#include "engine/core/log.h"
#include "host/thread_manager.h"
#include "update/get_update_files_task.h"
#include "update/update_manager.h"
#include "update/zipwell_helper.h"

namespace fenmo {

// What the jobs report to, and share with the task.
struct DecompressTask::Tally {
  // The count is full before the first job is queued, so a quick job cannot bring it to 0 while
  // others are still to come.
  explicit Tally(size_t jobs) : running(jobs) {}

  void Report(const std::optional<std::string>& failure) {
    std::lock_guard guard(lock);
    if (failure) error = error.value_or("") + "\n" + *failure;
    if (--running == 0) LogInfo("Decompress完毕!");
  }

  size_t Running() {
    std::lock_guard guard(lock);
    return running;
  }

  std::mutex lock;
  size_t running;
  std::optional<std::string> error;
};

struct DecompressTask::DecompressSubTask {
  void operator()() const {
    std::optional<std::string> error;
    try {
      // Unlike fs::remove, this spares the folder that another job has just made in the file's place.
      unlink(localfile.c_str());
      CreateFolder(localfile);
      ZipwellHelper::Decompression(zipfile, localfile);
    } catch (const std::exception& failure) {
      if (WorkCancelled()) return;
      error = failure.what();
      LogError("解压失败:{}", *error);
    }
    task->Report(error);
  }

  fs::path zipfile;
  fs::path localfile;
  std::shared_ptr<Tally> task;
};

DecompressTask::DecompressTask(const GetUpdateFilesTask& task) : DecompressTask(task.needUncompressFiles) {}

Routine DecompressTask::DoTask() {
  const size_t count = updateFiles.size();
  auto tally = std::make_shared<Tally>(count);
  try {
    StartJobs(tally);
    while (size_t running = tally->Running()) {
      // With 4 packages and 1 still running this gives 0.75. An empty list skips the loop, so
      // nothing is divided by 0 and the progress goes straight to 1.
      UpdateManager::Instance().decompressPercent =
          static_cast<float>(count - running) / static_cast<float>(count);
      co_await NextFrame();
    }
    UpdateManager::Instance().decompressPercent = 1;
    // Read without the lock, because Running has returned 0 and so each job has already made its
    // report.
    error = tally->error;
  } catch (const std::exception& failure) {
    error = failure.what();
    LogError("解压缩失败:{}", *error);
  }
  finish = true;
  LogInfo("Decomress finish");
}

void DecompressTask::StartJobs(const std::shared_ptr<Tally>& tally) const {
  for (auto package = updateFiles.rbegin(); package != updateFiles.rend(); ++package) {
    ThreadManager::QueueUserWorkItem(DecompressSubTask{(*package)->filePath, (*package)->savePath, tally});
  }
}

}  // namespace fenmo
