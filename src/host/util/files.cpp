/*
 * Reads, copies, deletes and hashes files on top of the base helpers and std::filesystem. The
 * readers that return an optional test for the file first, so absence is a result and not an
 * error.
 */
#include "host/util/files.h"

#include <sys/file.h>

#include "base/error.h"
#include "base/utf8.h"
#include "crypto/digest.h"
#include "engine/core/log.h"
#include "host/util/data_paths.h"

namespace fenmo::Util {

bool IsFileExist(const std::optional<fs::path>& path) { return path && FileExists(*path); }

std::string GetFileText(const fs::path& path) { return DecodeText(ReadFile(path)); }

std::optional<std::string> ReadAllText(const fs::path& path) {
  if (!FileExists(path)) return std::nullopt;
  return GetFileText(path);
}

std::optional<Bytes> LoadData(const std::string& relativePath) {
  // Joined as text because the path operator would drop DataPath when relativePath starts with
  // "/".
  fs::path path = DataPath().string() + "/" + relativePath;
  if (!FileExists(path)) return std::nullopt;
  return ReadFile(path);
}

int64_t GetFileSize(const fs::path& path) { return fs::file_size(path); }

bool IsFileLocked(const fs::path& path) {
  if (FolderExists(path)) throw Error("\"{}\" is a folder", path.string());
  if (!fs::exists(path)) return true;
  File file(path, File::Mode::Read);
  // LOCK_NB makes flock return at once instead of waiting for the other holder. A lock gained here
  // lasts until the file is closed.
  return flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0;
}

void DeleteDir(const fs::path& dir) {
  if (FolderExists(dir)) fs::remove(dir);
}

bool CopyDirectory(const fs::path& from, const fs::path& to) {
  for (const std::string& name : ListFiles(from)) {
    if (name.ends_with(".meta")) continue;
    fs::path source = from / name;
    fs::path destination = to / name;
    // copy_file creates no folders, so the destination's folder must exist first.
    CreateFolder(destination.parent_path());
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing);
    LogInfo("开始复制: from={},to={}", source.string(), destination.string());
  }
  // A failed copy throws, so false is never returned; the files copied before it stay.
  return true;
}

std::string md5file(const fs::path& path) {
  try {
    return Md5HexOfFile(path);
  } catch (const std::exception& error) {
    throw Error("md5file() fail, error:{}", error.what());
  }
}

}  // namespace fenmo::Util
