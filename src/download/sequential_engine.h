#pragma once

#include "download/download_engine.h"
#include "download/package_request.h"

namespace fenmo {

// One attempt of the sequential engine: a plain GET into memory. Main thread only.
class PlexaDownloadTask final : public PackageDownload {
 public:
  // In seconds, for a small package.
  static inline double TIMEOUT = 60;

  std::shared_ptr<FileEntity> fileEntity;
  int64_t fileSize = 0;
  // The bytes that were stored.
  int64_t downloadSize = 0;
  bool isDone = false;

  bool isError() const { return error.has_value(); }
  double Timeout() const { return TimeoutFor(fileSize, TIMEOUT); }

  // The steps of an attempt, in their order.
  void Download(std::shared_ptr<FileEntity> entity);
  Routine DoTask();
  void CheckError();
  void ProcessWrite();
  void Dispose() { request_.reset(); }

 private:
  std::optional<WebRequest> request_;
};

// The sequential engine: one package after the other, and then those that failed again, in up to
// `AppConst::dowloadRetryTimes` further passes.
class PlexaDownloadFilesTask final : public DownloadEngine {
 public:
  using DownloadEngine::DownloadEngine;

 private:
  Routine DoTask() override;
  // Gives the packages that failed, whose attempts are then in `failedList`.
  RoutineOf<FileEntities> RunPass(FileEntities packages);
  RoutineOf<bool> DownloadFile(std::shared_ptr<FileEntity> entity);
};

}  // namespace fenmo
