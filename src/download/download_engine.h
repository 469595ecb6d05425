#pragma once

#include "host/base_enumerator.h"
#include "update/download_progress.h"
#include "update/file_entity.h"

namespace fenmo {

// One attempt to fetch a package from its own URL. Those that failed are shown to the scripts.
struct PackageDownload : Object {
  std::string url;
  std::string path;
  // Absent while all goes well.
  std::optional<std::string> error;
};

using PackageDownloads = std::vector<std::shared_ptr<PackageDownload>>;

// What the sequential and the segmented engine have in common: each fetches every package from its
// `fileUrl` to its `filePath`. Dropping an engine cancels its requests. Main thread only.
class DownloadEngine : public BaseEnumerator {
 public:
  explicit DownloadEngine(FileEntities packages)
      : updateFiles(std::move(packages)), allSize(TotalSize(updateFiles)) {}

  const FileEntities updateFiles;
  const int64_t allSize;
  int64_t currentSize = 0;
  // Complete once the task has ended.
  PackageDownloads failedList;

 protected:
  void UpdateProcess(int64_t size) const { ShowDownloadProgress(size, allSize); }
};

}  // namespace fenmo
