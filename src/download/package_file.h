#pragma once

#include "base/files.h"

// A downloaded package's file. It is written in place, for only its MD5 vouches for it. Any thread.
namespace fenmo {

// Removes the file if there is one. One that will not go shows when it is written.
void DeletePackage(const fs::path& path);

// Logs a failure and gives its text.
[[nodiscard]] std::optional<std::string> StorePackage(const fs::path& path, ByteView body);

}  // namespace fenmo
