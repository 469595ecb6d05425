/*
 * Makes a folder of a new, unique name under the system's temporary folder, and removes it with
 * its content, ignoring errors.
 */
#include "support/temp_folder.h"

#include <cstdlib>

#include "base/error.h"

namespace fenmo {

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "fenmo-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("cannot create {}", pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void PutFile(const fs::path& path, ByteView content) {
  CreateFolder(path.parent_path());
  WriteFile(path, content);
}

}  // namespace fenmo
