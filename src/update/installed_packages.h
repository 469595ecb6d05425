#pragma once

#include "base/files.h"
#include "engine/core/routine.h"
#include "update/file_list.h"

// What the hot update has installed in the data folder stays whole, or is installed again. The start's check,
// the damage listener and the failed start's comparison judge by one record of what the kept zips unpack,
// each zip's directory read once a run and each file's kind decided there. Main thread only.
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
  // A link in the file's place leads to that folder, and it is the link that must go.
  bool isLink = false;
};

// The packages of the installed list that are not whole, in its order. A folder of files where one of a
// package's files goes decides for it, whatever else is wrong with it. Its zip, where the downloaded-packages
// folder still has it at the listed size, names the files that a package unpacked; without it, the file named
// after the package stands for them. Each must be in the data folder, or in the application's packaged data
// where the installed entry is the one that the application carries, and it must open for reading. A bundle
// or a script, the application's code, is judged further by its size, which must be one that a package gives
// it, and a bundle must open as one; any other file is the game's to rewrite. Only directories, sizes and
// headers are read, never a file's data.
std::vector<Unwhole> FindUnwhole(const FileList& installed);

// Where a folder that holds files, or a link to one, stands in the place of a file that a package of the
// server's list puts in the data folder, the line that says so, since no unzip of it could finish. Its
// zip, where the downloaded-packages folder has it at the listed size, names its files; without it, the
// file named after the package stands for them.
std::optional<std::string> BlockingFolderOf(const FileEntity& package);

// Where a folder that holds files stands in the place of one of the hot update's lists, what it is, since
// no list could be written there.
std::optional<std::string> BlockedList();

// The check that each start in update mode makes before the scripts run, with or without the servers. A base
// package that is not whole is unzipped again from its zip where that has the listed MD5; every other one is
// taken off the installed list, so that the next update check fetches it again, or leaves a module's package
// pending. Each is logged. A package whose file has a folder of files in its place is only logged, since
// nothing could install it. Also removes an empty folder in a list's place, names one that holds files, and
// removes what a killed write of a list, an installed file or a kept zip left aside. An install that is
// whole is not written to.
Routine CheckInstall();

// Why the application's own copy of a bundle must not be read in place of the installed one, or nothing when
// it may be: while installed packages unpack the bundle, the copy stands in only where one of them is the
// entry that the application carries, so that two editions never run together. A bundle that no installed
// package unpacks, as one that a start took off the list, leaves the application's copy as all there is.
std::optional<std::string> WhyNotCarried(std::string_view bundleName);

// For damage that only a read finds, when the host has read a file of the data folder and found it damaged,
// or could not load a script from it: takes the packages whose file it is off the installed list, so that
// the next update check installs them again. A file that the kept zip of any package that unpacks it gives
// its checksum is whole. Otherwise a package is suspected when its kept zip gives the file another
// checksum, or, without that zip, when the file is the bundle named after the package; one that a folder of
// files blocks is left to the start's check. Does nothing outside update mode, for a file elsewhere, or for
// one already reported.
void ForgetDamagedFile(const fs::path& file, const std::string& cause);

// When the scripts of folder mode could not start: judges each loose script of an installed package as
// ForgetDamagedFile judges a file, since one that compiles may still be damaged at its size, and here a
// script whose package has no kept zip to compare with counts as differing too. A package that a folder of
// files blocks is left to the start's check. The installed list is rewritten once for all.
void ForgetDamagedScripts(const std::string& cause);

}  // namespace fenmo
