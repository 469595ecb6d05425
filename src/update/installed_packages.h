#pragma once

#include "base/files.h"
#include "engine/core/routine.h"
#include "update/file_list.h"

// What the hot update has installed in the data folder stays whole, or is installed again. Main thread only.
namespace fenmo {

// The file named after the package, without ".zip", in the folder that it is unzipped into.
std::optional<fs::path> UnpackedFileOf(const FileEntity& package);

// A package of the installed list that is not whole, and why.
struct Unwhole {
  std::shared_ptr<FileEntity> package;
  std::string fault;
  // A folder that stands where a file of the package goes and holds files, so that no install can write the
  // file until someone removes that folder.
  std::optional<fs::path> blockingFolder;
};

// The packages of the installed list that are not whole, in its order. Its zip, where the downloaded-packages
// folder still has it at the listed size, names the files that a package unpacked; without it, the file named
// after the package stands for them. Each must be in the data folder, or in the application's packaged data
// where the installed entry is the one that the application carries, and it must open for reading. A bundle
// or a script, the application's code, is judged further by its size, which must be one that a package gives
// it, and a bundle must open as one; any other file is the game's to rewrite. Only directories, sizes and
// headers are read, never a file's data.
std::vector<Unwhole> FindUnwhole(const FileList& installed);

// The check that each start in update mode makes before the scripts run, with or without the servers. A base
// package that is not whole is unzipped again from its zip where that has the listed MD5; every other one is
// taken off the installed list, so that the next update check fetches it again, or leaves a module's package
// pending. Each is logged. A package whose file has a folder of files in its place is only logged, since
// nothing could install it. Also removes what a killed write left aside in the data folder. An install that
// is whole is not written to.
Routine CheckInstall();

// For damage that only a read finds, when the host has read a file of the data folder and found it damaged,
// or could not load a script from it: takes the packages whose file it is off the installed list, so that
// the next update check installs them again. A package owns the file when the file's checksum differs from
// the one that the package's kept zip gives it, or, without that zip, when the file is the bundle named after
// the package. Does nothing outside update mode, for a file elsewhere, or for one already reported.
void ForgetDamagedFile(const fs::path& file, const std::string& cause);

// When the scripts of folder mode could not start: reports each loose script that the kept zip of an
// installed package holds as ForgetDamagedFile reports a file, since one that compiles may still be damaged
// at its size. Each zip is opened once for all of them.
void ForgetDamagedScripts(const std::string& cause);

}  // namespace fenmo
