/*
 * Replaces a package's file, turning an exception into a logged text.
 */
#include "download/package_file.h"

#include <unistd.h>

#include "engine/core/log.h"

namespace fenmo {

void DeletePackage(const fs::path& path) {
  if (FileExists(path)) unlink(path.c_str());
}

std::optional<std::string> StorePackage(const fs::path& path, ByteView body) {
  const char* label = "写入失败:";
  try {
    DeletePackage(path);
    File file(path, File::Mode::Overwrite);
    // From here a failure comes from writing rather than from opening the file, and the changed
    // label shows which in the log.
    label = "写入失败2:";
    file.Write(body);
    return std::nullopt;
  } catch (const std::exception& error) {
    LogError("{}{}", label, error.what());
    return error.what();
  }
}

}  // namespace fenmo
