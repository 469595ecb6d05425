#pragma once

#include "base/files.h"
#include "update/file_entity.h"

// What the hot update has installed in the data folder stays whole, or is installed again. Main thread only.
namespace fenmo {

// The file named after the package, without ".zip", in the folder that it is unzipped into.
std::optional<fs::path> UnpackedFileOf(const FileEntity& package);

// Why what the package unpacked into the data folder is missing or damaged, or nothing when it is there and
// whole. Its zip, where the downloaded-packages folder still has it at the listed size, names the files and
// their sizes, and tells by an entry's header that it is a bundle, which must also open as one. Only
// directories, sizes and headers are read, never a file's data. Without its zip only the file named after
// the package is looked at, and only when it is a bundle.
std::optional<std::string> UnpackedFault(const FileEntity& package);

// For damage that only a read finds, when the host has read a file of the data folder: takes the packages
// that unpacked it off the installed list, so that the next start installs them again. Does nothing
// outside update mode, for a file elsewhere, for one that no package unpacked as a bundle, or for one already
// reported.
void ForgetDamagedFile(const fs::path& file, const std::string& cause);

}  // namespace fenmo
