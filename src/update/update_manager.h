#pragma once

#include "update/file_list.h"

namespace fenmo {

// The catalogue of the hot update: what the server has, what is installed, which module packages are
// pending, and how far the running update has come. Main thread only.
class UpdateManager final : public Object {
 public:
  static inline std::shared_ptr<UpdateManager> _instance;
  // Made at first use. The scripts can replace it, so the reference is not one to keep.
  static UpdateManager& Instance();

  // Reads a binary file list whose packages lie under `url`. Raises an Error when it is damaged.
  static std::shared_ptr<FileList> ParseVersion(ByteView bytes, std::string_view url);
  // The same, naming a repeated name only when asked: the host's own reads of a list, some at each load of
  // a bundle, leave that to the comparison.
  static std::shared_ptr<FileList> ReadList(ByteView bytes, std::string_view url, bool namesRepeats);

  std::string hotresUpdateUrl;
  // Of the download, from 0 to 1 and as a text.
  float percent = 0;
  std::string description;
  // For the scripts' own use.
  int64_t updateSize = 0;
  float decompressPercent = 0;

  void SetRemoteVersion(std::shared_ptr<FileList> dic) { remoteEntities = std::move(dic); }
  void SetLocalVersion(std::shared_ptr<FileList> dic) { localEntities = std::move(dic); }

  // Records the server's base packages, and those of the modules in the mask, as installed. Raises an
  // Error, and changes nothing, when the list cannot be written.
  void UpdateVersion(int module);
  // The same, with a line in the log.
  void Complete(int module);
  // For base packages that an update has failed to install: takes them back out of the server's list, so
  // that completing a module does not record them too.
  void Postpone(const FileEntities& packages);

  // Takes packages whose installed files were found damaged off both lists, so that nothing records them
  // as installed before they are installed again.
  void Forget(const std::vector<std::string>& packages);

  // The pending module packages. `code` and `module` are module masks.
  void InsertUpdateBundle(const std::string& filename, std::shared_ptr<FileEntity> entity);
  void ClearUpdateFiles() { update.Clear(); }
  bool NeedUpdate(int code) const { return !PendingIn(code).empty(); }
  // Also resets the progress, for the update that follows.
  FileEntities GetModuleFileEntity(int code);
  int64_t GetUpdateModuleAssetsSize(int module) const { return TotalSize(PendingIn(module)); }

 private:
  FileEntities PendingIn(int mask) const;

  // Null before the first comparison.
  std::shared_ptr<FileList> remoteEntities;
  std::shared_ptr<FileList> localEntities;
  FileList update;
};

}  // namespace fenmo
