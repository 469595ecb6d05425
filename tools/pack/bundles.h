#pragma once

#include "base/files.h"
#include "base/strings.h"

namespace fenmo::pack {

// A studio's source folders. Either may be absent.
struct Sources {
  std::optional<fs::path> lua;
  std::optional<fs::path> assets;
};

// Every bundle file by its name, the manifest's included. The same sources give the same bytes.
//
// Each folder becomes one bundle, except that each template under "Prefabs" has its own. A bundle depends
// on those that hold the assets that its JSON files name.
StringMap<Bytes> BuildBundles(const Sources& sources);

// Raises an Error, naming the file, unless the game can start from these scripts: Main.lua at the top,
// and every script compiling. BuildBundles takes any scripts.
void CheckScripts(const fs::path& lua);

// The header and the archive of these files.
Bytes MakeBundleFile(const StringMap<Bytes>& files);

}  // namespace fenmo::pack
