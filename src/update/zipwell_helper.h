#pragma once

#include "base/files.h"

namespace fenmo::ZipwellHelper {

// Unzips every entry into the folder, replacing each file in one step. It makes no sub-folders. Raises an
// Error at the first fault, and at shutdown; what was written stays. Any thread.
void Decompression(const fs::path& zipFilePath, const fs::path& outputPath);

}  // namespace fenmo::ZipwellHelper
