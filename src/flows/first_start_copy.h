#pragma once

#include "base/files.h"
#include "engine/core/routine.h"

// Filling the writable data folder from the packaged one. Main thread only.
namespace fenmo {

// The application version whose first-start copy was last completed; empty before any.
std::string StoredLocalVersion();

// Starts the data folder afresh, copies the packaged files that the platform needs there, and stores the
// application version if none was missing. A failed write raises an Error. Where the data folder is the
// packaged one, as it is outside update mode, nothing changes.
Routine CopyPackagedData();

// Writes what the URL reader gets from `source`. A failed read is logged, leaves `target` as it was, and
// gives false; a failed write raises an Error.
RoutineOf<bool> CopyByUrl(std::string source, fs::path target);

}  // namespace fenmo
