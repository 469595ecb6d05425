#pragma once

#include "host/base_enumerator.h"
#include "update/file_entity.h"

namespace fenmo {

class GetUpdateFilesTask;

// Unzips packages, each on a pool thread, and keeps the catalogue's `decompressPercent` up to date. Its
// steps do the coordinating, so no thread is spent on waiting. Dropping it lets the queued jobs run on.
class DecompressTask final : public BaseEnumerator {
 public:
  explicit DecompressTask(FileEntities list) : updateFiles(std::move(list)) {}
  explicit DecompressTask(const GetUpdateFilesTask& task);

  const FileEntities updateFiles;
  // Once it has ended: a line break and a message for each package that failed.
  std::optional<std::string> error;
  bool finish = false;

 private:
  struct Tally;
  struct DecompressSubTask;

  Routine DoTask() override;
  void StartJobs(const std::shared_ptr<Tally>& tally) const;
};

}  // namespace fenmo
