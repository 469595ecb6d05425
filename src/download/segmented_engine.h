#pragma once

#include "download/download_engine.h"

namespace fenmo {

// The segmented engine: several packages at a time, each as a DownloadTask. It never holds a package in
// memory, and makes no retries.
class DownloadFilesTask final : public DownloadEngine {
 public:
  static constexpr size_t MaxDownload = 5;

  using DownloadEngine::DownloadEngine;

 private:
  Routine DoTask() override;
};

}  // namespace fenmo
