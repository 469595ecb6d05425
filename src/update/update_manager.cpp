/*
 * Keeps the server's list, the installed list and the pending packages in step while an update
 * runs. ReadList turns the bytes of a list into entries that know their address and their places
 * on disk, and the setters put two such lists in place. InsertUpdateBundle then gathers what is
 * pending, and UpdateVersion, once a module is installed, moves its entries from the server's list
 * to the installed one and out of the pending ones.
 */
#include "update/update_manager.h"

#include "host/app_const.h"
#include "host/log.h"
#include "host/util/data_paths.h"
#include "update/file_list_format.h"

namespace fenmo {

UpdateManager& UpdateManager::Instance() {
  if (!_instance) _instance = std::make_shared<UpdateManager>();
  return *_instance;
}

std::shared_ptr<FileList> UpdateManager::ParseVersion(ByteView bytes, std::string_view url) {
  return ReadList(bytes, url, !AppConst::IsProduction());
}

std::shared_ptr<FileList> UpdateManager::ReadList(ByteView bytes, std::string_view url, bool namesRepeats) {
  const fs::path dataFolder = Util::DataPath();
  const fs::path packageFolder = Util::DataZipPath();
  auto list = std::make_shared<FileList>();
  for (const auto& entry : DecodeFileList(bytes)) {
    const std::string& name = entry->fileName;
    entry->filePath = ResolveUnder(packageFolder, name).value();
    entry->fileUrl = fmt::format("{}/{}", url, name);
    entry->savePath = dataFolder;
    if (namesRepeats && list->ContainsKey(name)) LogError("ParseVersion fileName AlreadyExist = {}", name);
    list->Set(name, entry);
  }
  return list;
}

// The new list is built apart from the present one and swapped in after the write. Entries outside
// the mask keep their installed state, so with mask 1 a package that belongs to module 2 alone
// stays as it was.
void UpdateManager::UpdateVersion(int module) {
  if (!remoteEntities || !localEntities) {
    return LogError("UpdateVersion needs the file lists: run the version check first");
  }
  auto isTaken = [module](const FileEntity& entry) { return entry.IsBase() || entry.IsIn(module); };

  auto installed = std::make_shared<FileList>();
  for (const auto& entry : localEntities->Values()) {
    if (!isTaken(*entry)) installed->Set(entry->fileName, entry);
  }
  FileEntities taken = remoteEntities->Values();
  std::erase_if(taken, [&](const auto& entry) { return !isTaken(*entry); });
  for (const auto& entry : taken) {
    // The installed entry of this name may still be in the list, since isTaken judged the old
    // entry by its own modules and the server may have moved the package to another one.
    installed->Remove(entry->fileName);
    installed->Set(entry->fileName, entry);
  }
  // If this raises, localEntities and the pending packages are still as they were.
  ReplaceFile(Util::DataPath() / AppConst::HotresVersion, EncodeFileList(installed->Values()));

  // The next module of this run must start from this list, or it would forget the present one.
  localEntities = installed;
  for (const auto& entry : taken) update.Remove(entry->fileName);
}

void UpdateManager::Complete(int module) {
  LOG::Log("update finishend {0}", module);
  UpdateVersion(module);
}

void UpdateManager::Postpone(const FileEntities& packages) {
  if (!remoteEntities || !localEntities) return;
  for (const auto& package : packages) {
    if (auto installed = localEntities->Get(package->fileName)) {
      // With the installed entry in the server's list, UpdateVersion records the old edition
      // again. A package that was not installed at all is removed instead, and so goes unrecorded.
      remoteEntities->Set(package->fileName, installed);
    } else {
      remoteEntities->Remove(package->fileName);
    }
  }
}

void UpdateManager::Forget(const std::vector<std::string>& packages) {
  for (const std::string& name : packages) {
    if (localEntities) localEntities->Remove(name);
    if (remoteEntities) remoteEntities->Remove(name);
  }
}

void UpdateManager::InsertUpdateBundle(const std::string& filename, std::shared_ptr<FileEntity> entity) {
  LOG::Log("need update => {0}", filename);
  update.Set(filename, std::move(entity));
}

FileEntities UpdateManager::GetModuleFileEntity(int code) {
  description.clear();
  percent = 0;
  decompressPercent = 0;
  return PendingIn(code);
}

// Works on a copy of the values, so the pending list itself keeps its entries until UpdateVersion
// or ClearUpdateFiles removes them.
FileEntities UpdateManager::PendingIn(int mask) const {
  FileEntities pending = update.Values();
  std::erase_if(pending, [mask](const auto& entry) { return !entry->IsIn(mask); });
  return pending;
}

}  // namespace fenmo
