/*
 * Runs a window of downloads side by side and polls them once a frame. Each frame fills the free
 * places, updates the running tasks, moves ended ones out and reports the bytes so far.
 */
#include "download/segmented_engine.h"

#include "base/numbers.h"
#include "download/download_task.h"
#include "download/package_file.h"

namespace fenmo {
namespace {

std::shared_ptr<DownloadTask> StartDownload(const FileEntity& package) {
  DeletePackage(package.filePath);
  auto task = std::make_shared<DownloadTask>();
  task->Download(package.fileUrl, package.filePath);
  return task;
}

}  // namespace

Routine DownloadFilesTask::DoTask() {
  failedList.clear();
  std::vector<std::shared_ptr<DownloadTask>> downloading;
  // The lengths are a server's word, and as integers their sum could overflow.
  double finishedBytes = 0;

  for (auto next = updateFiles.begin(); next != updateFiles.end() || !downloading.empty();) {
    while (downloading.size() < MaxDownload && next != updateFiles.end()) {
      downloading.push_back(StartDownload(**next++));
    }

    double runningBytes = 0;
    // Goes backwards, so that erasing an ended task does not shift those still to be visited.
    for (size_t index = downloading.size(); index-- > 0;) {
      std::shared_ptr<DownloadTask> task = downloading[index];
      task->Update();
      if (task->finish) {
        // An ended task counts with its whole length, even after an error; a running one with what
        // it has so far.
        finishedBytes += static_cast<double>(task->length);
        if (task->error) failedList.push_back(task);
        downloading.erase(downloading.begin() + index);
      } else {
        runningBytes += static_cast<double>(task->current);
      }
    }
    currentSize = Saturate<int64_t>(finishedBytes + runningBytes);
    UpdateProcess(currentSize);
    co_await NextFrame();
  }
}

}  // namespace fenmo
