#pragma once

#include "host/base_enumerator.h"
#include "update/file_entity.h"

namespace fenmo {

class GetUpdateFilesTask;

// Checks that packages lie at their `filePath` with their MD5, in groups on pool threads. A group stops at
// its first bad package. The fields are for the main thread, once the task has ended.
class VerifyTask : public BaseEnumerator {
 public:
  // There is one group for this many packages, up to the worker limit.
  static constexpr size_t DefaultFilesCount = 5;

  const FileEntities updateFiles;
  bool finish = false;
  bool verify = true;

 protected:
  // The log lines in which the two verifiers differ.
  struct Wording;

  struct Findings {
    FileEntities good;
    FileEntities bad;
    size_t groupsLeft = 0;
  };

  explicit VerifyTask(FileEntities packages) : updateFiles(std::move(packages)) {}

  // Sets `verify` and `finish`.
  RoutineOf<Findings> CheckInGroups(const Wording& wording);

 private:
  struct Tally;
  struct Group;

  void StartGroups(const Wording& wording, const std::shared_ptr<Tally>& tally) const;
};

class VerifyCompressFilesTask final : public VerifyTask {
 public:
  explicit VerifyCompressFilesTask(FileEntities updateEntity) : VerifyTask(std::move(updateEntity)) {}
  // Checks what the comparison wanted downloaded.
  explicit VerifyCompressFilesTask(const GetUpdateFilesTask& task);

  // At most one package of each group.
  FileEntities failedList;

 private:
  Routine DoTask() override;
};

// The older verifier, which lists the good packages instead.
class VerifyFilesTask final : public VerifyTask {
 public:
  explicit VerifyFilesTask(const GetUpdateFilesTask& task);

  std::vector<std::string> verifieds;

 private:
  Routine DoTask() override;
};

}  // namespace fenmo
