#pragma once

#include "base/files.h"

// Files and folders by their full paths. Any thread. Unless noted, a failure raises an Error.
namespace fenmo::Util {

bool IsFileExist(const std::optional<fs::path>& path);
std::string GetFileText(const fs::path& path);
// Nothing when there is no such file.
std::optional<std::string> ReadAllText(const fs::path& path);
// Under DataPath; nothing when there is no such file.
std::optional<Bytes> LoadData(const std::string& relativePath);
int64_t GetFileSize(const fs::path& path);

// Whether another holder has an advisory lock on it. A file that does not exist counts as locked.
bool IsFileLocked(const fs::path& path);

// The folder must be empty, or absent.
void DeleteDir(const fs::path& dir);
// Overwrites, and leaves out ".meta" files.
bool CopyDirectory(const fs::path& from, const fs::path& to);

std::string md5file(const fs::path& path);

}  // namespace fenmo::Util
