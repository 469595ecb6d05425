#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/web_request.h"

namespace fenmo {

// One package of the hot update: a zip archive of bundles. The scripts may change any field, so a worker
// is given copies of what it needs. Main thread only.
struct FileEntity final : Object {
  std::string fileName;
  // Where the downloaded package lies, and the folder that it is unzipped into.
  std::string filePath;
  std::string savePath;
  std::string fileUrl;
  // This and `error` are for the scripts' own use.
  Handle<WebRequest> www;
  int64_t size = 0;
  std::optional<std::string> error;
  // Of the package file, in lower case.
  std::string md5;
  // 0 for the base game, or else a bit for each module that needs the package.
  int module = 0;
  // Equal texts stand for equal content.
  std::string check;
  // Its first and last byte in the server's combined resource file.
  uint32_t startPos = 0;
  uint32_t endPos = 0;

  bool IsBase() const { return module == 0; }
  bool IsIn(int moduleMask) const { return (module & moduleMask) != 0; }
};

// No element is null.
using FileEntities = std::vector<std::shared_ptr<FileEntity>>;

// In bytes. A sum beyond 64 bits stays at the limit.
int64_t TotalSize(const FileEntities& packages);

// Whether the downloaded-packages folder `folder` has a readable file with the package's name and MD5.
bool IsDownloaded(const FileEntity& package, const std::string& folder);

}  // namespace fenmo
