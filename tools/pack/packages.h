#pragma once

#include "base/files.h"
#include "base/strings.h"

// From bundles to what an update server and an application carry. The same input gives the same bytes.
namespace fenmo::pack {

// Puts the bundles whose names match a shell pattern into the modules of a mask.
struct ModuleRule {
  int mask = 0;
  std::string pattern;

  // From "4=arts_reef*".
  static ModuleRule Parse(std::string_view text);
};

// One bundle in a zip archive of its own, so that a change to it downloads nothing else.
struct Package {
  std::string bundle;
  Bytes archive;
  // The bundle's MD5.
  std::string check;
  int module = 0;
};

using Packages = std::vector<Package>;

// Raises an Error for a rule that matches nothing, or that would take a bundle which start-up needs.
Packages MakePackages(const StringMap<Bytes>& bundles, const std::vector<ModuleRule>& rules = {});

// Raises an Error, naming the bundles that are there, for a shell pattern that matches none of them.
void RequireMatches(const std::vector<std::string>& patterns, const Packages& packages);

// What packing a site did to the zips at its top that the new list does not name.
struct SiteCleanup {
  // Those that the site's earlier list named: the packer wrote them, so they go.
  std::vector<std::string> removed;
  // Any other, such as a studio's own, which stay. Sorted, as `removed` is.
  std::vector<std::string> left;
  // Why the earlier list could not be read, in which case nothing is removed.
  std::string unreadableList;
  bool hadEarlierList = false;
};

// The packages, the combined resource file, the file list and its tag, for any static server. Raises an
// Error before anything is written when the packages are too large for a list.
SiteCleanup WriteSite(const Packages& packages, const fs::path& folder);

// The base bundles, "init.txt", the file list and its tag, for an application's "StreamingAssets". With
// `only`, the application carries just the manifest and the bundles that match one of these patterns, and
// its first start downloads the rest. Raises an Error before anything is written for a pattern that matches
// nothing or packages too large for a list.
void WritePackagedData(Packages packages, const fs::path& folder, const std::vector<std::string>& only = {});

}  // namespace fenmo::pack
