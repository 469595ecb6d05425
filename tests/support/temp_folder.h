#pragma once

#include "base/files.h"

namespace fenmo {

// A new, empty folder that is removed with its owner.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const fs::path& Path() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// WriteFile, making any missing folders.
void PutFile(const fs::path& path, ByteView content);

}  // namespace fenmo
