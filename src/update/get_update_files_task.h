#pragma once

#include "base/files.h"
#include "host/base_enumerator.h"
#include "update/file_list.h"

namespace fenmo {

// The URL of a file on the hot-resource server, with a query that no cache has seen.
std::string UncachedUrl(std::string_view baseUrl, std::string_view fileName);

// Makes the next comparison fetch the server's list even when its tag is the one last fetched. For when
// packages of that list fail: the cached copy may be of another edition that was published under the same
// tag, and would fail the same way at every retry and start.
void ForgetCachedList();

// Compares the server's file list with the installed one, and so decides what an update has to do. It
// hands both lists and the pending module packages to the catalogue.
class GetUpdateFilesTask final : public BaseEnumerator {
 public:
  using OnCompleteEvent = std::function<void(const std::optional<std::string>& error)>;

  GetUpdateFilesTask(std::string baseUrl, fs::path zipPath, std::string remoteTag)
      : url(std::move(baseUrl)), dataZipPath(std::move(zipPath)), remoteVersionNum(std::move(remoteTag)) {}

  const std::string url;
  const fs::path dataZipPath;
  const std::string remoteVersionNum;
  // Of the list's fetch, in seconds.
  int timeOut = 20;
  OnCompleteEvent OnCompelete;

  // The results. The base packages to download are among those to unzip; both are in the server's order.
  Bytes version;
  std::optional<std::string> error;
  FileEntities updateFiles;
  FileEntities needUncompressFiles;
  int64_t totalSize = 0;

  bool hasUpdate() const { return !needUncompressFiles.empty(); }

 private:
  Routine DoTask() override;
  // Null when the tag has changed or the copy is of no use.
  std::shared_ptr<FileList> ReadCachedList();
  RoutineOf<std::shared_ptr<FileList>> FetchList();
  std::shared_ptr<FileList> ReadInstalledList() const;
  void Compare(const std::shared_ptr<FileList>& remote);
  void Decide(const std::shared_ptr<FileEntity>& offered, const FileList& installed);
};

}  // namespace fenmo
