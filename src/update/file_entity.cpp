/*
 * Adds up package sizes and checks downloaded files against their entries.
 */
#include "update/file_entity.h"

#include "base/error.h"
#include "host/util/files.h"

namespace fenmo {

int64_t TotalSize(const FileEntities& packages) {
  int64_t total = 0;
  for (const auto& package : packages) {
    // Only a positive size can overflow upwards and only a negative one downwards, so its sign
    // picks the limit.
    if (__builtin_add_overflow(total, package->size, &total))
      return package->size > 0 ? INT64_MAX : INT64_MIN;
  }
  return total;
}

bool IsDownloaded(const FileEntity& package, const std::string& folder) {
  std::optional<fs::path> path = ResolveUnder(folder, package.fileName);
  try {
    // Hashing reads the file's content, so it comes after the cheaper tests.
    return path && FileExists(*path) && Util::md5file(*path) == package.md5;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace fenmo
