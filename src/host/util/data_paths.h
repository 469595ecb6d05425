#pragma once

#include "base/files.h"

// The one definition of where the game's data lives. Any thread.
namespace fenmo::Util {

// Bundles and version files: writable in update mode, otherwise the packaged folder itself.
fs::path DataPath();

// Downloaded packages, before they are unpacked.
fs::path DataZipPath();

// The packaged folder, with a trailing "/".
std::string GetStreamingAssetUrl();

}  // namespace fenmo::Util
