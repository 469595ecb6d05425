#pragma once

#include <list>

#include "download/download_engine.h"
#include "download/download_sub_task.h"
#include "download/segment_writer.h"

namespace fenmo {

// One package of the segmented engine: a probe for its length, then up to five ranges at once, which go to
// the file as they arrive. Main thread only; call Update once a frame until `finish`.
class DownloadTask final : public PackageDownload {
 public:
  // The least that a range holds, unless it is the only one.
  static constexpr int64_t SingleDownloadSize = 1 << 20;
  static constexpr int64_t MaxThreadNum = 5;
  // The seconds of silence after which a request fails.
  static inline double StallTimeout = 60;

  ~DownloadTask() override { Release(); }

  // From the probe.
  int64_t length = 0;
  // The bytes received.
  int64_t current = 0;
  // It has ended, well or with an `error`.
  bool finish = false;

  void Download(std::string packageUrl, std::string filePath);
  void Update();

  // For the ranges.
  void Write(int64_t offset, Bytes fragment);
  void OnFinish(const DownloadSubTask& sub);

 private:
  void OnProbed();
  void FailProbe(std::string reason);
  void SubTaskDownload();
  void Finish();
  void Release();

  WebRequest request;
  std::list<DownloadSubTask> subTasks;
  std::shared_ptr<SegmentWriter> writer_;
  size_t rangesLeft_ = 0;
  int64_t receivedByLastFrame_ = 0;
};

}  // namespace fenmo
