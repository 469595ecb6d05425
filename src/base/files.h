#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "base/bytes.h"

// Files and folders. Any thread. A failure raises an Error that names the path and the cause.
namespace fenmo {

namespace fs = std::filesystem;

bool FileExists(const fs::path& path);
bool FolderExists(const fs::path& path);

// With any missing parents.
void CreateFolder(const fs::path& path);

// The files in `folder` and its sub-folders, relative to it and sorted.
std::vector<std::string> ListFiles(const fs::path& folder);

Bytes ReadFile(const fs::path& path);

// Creates or overwrites in place. For what must survive a kill, use ReplaceFile.
void WriteFile(const fs::path& path, ByteView content);

// Replaces in one step: whenever the process dies, the file is whole, old or new.
void ReplaceFile(const fs::path& path, ByteView content);

// `folder / name` for a name from outside. Nothing when the name is empty or absolute or would climb
// out of the folder; a back slash counts as a separator.
std::optional<fs::path> ResolveUnder(const fs::path& folder, std::string_view name);

// An open file, closed with its owner.
class File {
 public:
  enum class Mode { Read, Overwrite, Append };

  File(fs::path path, Mode mode);
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  // Up to `count` bytes; none at the end of the file.
  Bytes Read(size_t count);
  void Write(ByteView bytes);
  void FlushToDisk();

  int Descriptor() const { return descriptor_; }

 private:
  fs::path path_;
  int descriptor_;
};

// Ends the name of the file that a replacement writes beside the one that it replaces, until it commits.
constexpr std::string_view asideSuffix = ".part~";

// ReplaceFile for content that arrives in pieces. Dropped without Commit, it leaves `path` as it was.
class FileReplacement {
 public:
  explicit FileReplacement(fs::path path);
  ~FileReplacement();

  void Write(ByteView bytes) { file_.Write(bytes); }
  // The new file gets these rather than the default permissions, such as those of the file it replaces.
  void SetPermissions(fs::perms permissions);
  void Commit();

 private:
  fs::path path_;
  fs::path aside_;
  File file_;
  bool committed_ = false;
};

}  // namespace fenmo
