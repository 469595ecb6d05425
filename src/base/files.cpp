/*
 * Wraps file descriptors and std::filesystem; failures to create, list, read, write or replace
 * raise an Error that names the path, while the two existence checks just answer false.
 * ReplaceFile goes through a FileReplacement, which fills a file aside and renames it over the
 * target in Commit. Without a successful Commit, the destructor removes the file aside.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/error.h"
#include "base/strings.h"

namespace fenmo {
namespace {

// The default cause reads errno at the moment of the call, so call this straight after the
// failure, before anything else can change errno.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path,
                       std::error_code cause = {errno, std::generic_category()}) {
  throw Error("cannot {} \"{}\": {}", verb, path.string(), cause.message());
}

int OpenFlags(File::Mode mode) {
  if (mode == File::Mode::Read) return O_RDONLY;
  return O_WRONLY | O_CREAT | (mode == File::Mode::Append ? O_APPEND : O_TRUNC);
}

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void CreateFolder(const fs::path& path) {
  std::error_code cause;
  fs::create_directories(path, cause);
  if (cause) Fail("create the folder", path, cause);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code cause;
  for (fs::recursive_directory_iterator entry(folder, cause), end; !cause && entry != end;
       entry.increment(cause)) {
    if (FileExists(*entry)) names.push_back(entry->path().lexically_relative(folder));
  }
  if (cause) Fail("list", folder, cause);
  // The directory iterator gives no particular order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

Bytes ReadFile(const fs::path& path) {
  File file(path, File::Mode::Read);
  std::error_code unknownSize;
  uintmax_t size = fs::file_size(path, unknownSize);
  Bytes content = file.Read(unknownSize ? 0 : size);
  // The size is only a first guess: it may be unknown, and a read may return less than asked. Only
  // an empty read marks the end.
  for (Bytes more; !(more = file.Read(4096)).empty();) content += more;
  return content;
}

void WriteFile(const fs::path& path, ByteView content) { File(path, File::Mode::Overwrite).Write(content); }

void ReplaceFile(const fs::path& path, ByteView content) {
  FileReplacement replacement(path);
  replacement.Write(content);
  replacement.Commit();
}

// Judges the name after backslashes become slashes and dots are resolved: "a/../b" gives b under
// the folder, while "a/../../b" becomes "../b" and is refused, as are names that come to nothing
// or to the folder itself.
std::optional<fs::path> ResolveUnder(const fs::path& folder, std::string_view name) {
  bool hasDrive = name.size() >= 2 && name[1] == ':';
  // A zero byte would end the name early once it is passed on as a C string.
  if (hasDrive || name.find('\0') != name.npos) return std::nullopt;
  fs::path relative = fs::path(ReplaceAll(name, "\\", "/")).lexically_normal();
  if (relative.empty() || relative.is_absolute() || relative == "." || *relative.begin() == "..") {
    return std::nullopt;
  }
  return folder / relative;
}

File::File(fs::path path, Mode mode)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666)) {
  // Throwing from the constructor means that the destructor does not run, so close never gets the
  // negative descriptor.
  if (descriptor_ < 0) Fail(mode == Mode::Read ? "read" : "write", path_);
}

File::~File() { close(descriptor_); }

Bytes File::Read(size_t count) {
  Bytes bytes(count, '\0');
  ssize_t taken = TEMP_FAILURE_RETRY(read(descriptor_, bytes.data(), count));
  if (taken < 0) Fail("read", path_);
  bytes.resize(taken);
  return bytes;
}

void File::Write(ByteView bytes) {
  while (!bytes.empty()) {
    ssize_t written = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
    if (written < 0) Fail("write", path_);
    // The system may take only part of the bytes, so the loop goes on with the rest.
    bytes.remove_prefix(written);
  }
}

void File::FlushToDisk() {
  if (fdatasync(descriptor_) != 0) Fail("write", path_);
}

// The name aside is fixed, so what a killed process left there is reused by the next attempt.
FileReplacement::FileReplacement(fs::path path)
    : path_(std::move(path)),
      aside_(path_.string() + std::string(asideSuffix)),
      file_(aside_, File::Mode::Overwrite) {}

FileReplacement::~FileReplacement() {
  if (!committed_) unlink(aside_.c_str());
}

void FileReplacement::SetPermissions(fs::perms permissions) {
  if (fchmod(file_.Descriptor(), static_cast<mode_t>(permissions)) != 0) Fail("write", aside_);
}

void FileReplacement::Commit() {
  // Flushed before the rename, so that a crash just after it does not leave the target's name on
  // content that had not reached the disk. If either step fails, committed_ stays false.
  file_.FlushToDisk();
  if (rename(aside_.c_str(), path_.c_str()) != 0) Fail("replace", path_);
  committed_ = true;
}

}  // namespace fenmo
