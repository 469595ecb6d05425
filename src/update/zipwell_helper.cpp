#include "update/zipwell_helper.h"

#include <array>
#include <mutex>

#include "base/error.h"
#include "engine/assets/zip.h"
#include "engine/core/threads.h"

namespace fenmo::ZipwellHelper {
namespace {

// Two packages may hold the same name, and a stopped update's jobs may still run beside the next one's.
// Writers of one file take turns.
std::mutex& LockOf(const fs::path& target) {
  static std::array<std::mutex, 509> locks;
  return locks[fs::hash_value(target) % locks.size()];
}

}  // namespace

void Decompression(const fs::path& zipFilePath, const fs::path& outputPath) {
  ZipReader archive(zipFilePath);
  for (size_t index = 0; index < archive.Names().size(); ++index) {
    const std::string& name = archive.Names()[index];
    std::optional<fs::path> target = ResolveUnder(outputPath, name);
    if (!target || !target->has_filename()) {
      throw Error("\"{}\" in \"{}\" is not a file within the folder", name, zipFilePath.string());
    }

    std::lock_guard turn(LockOf(*target));
    // An empty folder in the file's place loses nothing; one that holds files stays, and fails the commit.
    std::error_code notEmpty;
    if (fs::is_directory(*target, notEmpty)) fs::remove(*target, notEmpty);
    FileReplacement file(*target);
    archive.Read(index, [&](ByteView piece) {
      if (WorkCancelled()) throw Error("the application is quitting");
      file.Write(piece);
    });
    file.Commit();
  }
}

}  // namespace fenmo::ZipwellHelper
