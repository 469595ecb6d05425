#pragma once

#include <functional>
#include <span>

#include "engine/assets/bundle.h"

// Words for a load that found nothing, so that a misspelt path is met with what was probably meant.
// Main thread only.
namespace fenmo {

// Among the assets that a load of `type` would take from `bundles`, the path nearest to `wanted`: one of
// the same file name first, else the nearest by spelling. Nothing when none is near.
std::optional<std::string> NearestAssetPath(std::string_view wanted, const std::type_info& type,
                                            std::span<Bundle* const> bundles);

// "the bundles "arts" and "room", and Builtin (the folder "…/Builtin" and the program's own)"
std::string DescribePlaces(std::span<Bundle* const> bundles);

// Names a bundle that is not open and that would hold the asset path by the way bundles are named, or
// nothing. Set by the layer that knows where bundle files lie.
using ClosedBundleFinder = std::function<std::optional<std::string>(std::string_view assetPath)>;
void SetClosedBundleFinder(ClosedBundleFinder finder);

// Warns that `caller` found no asset of `type` at `wanted` in `bundles`, naming them and the nearest
// asset path. Once in the process for each caller, path and cause: nothing there, the unopened bundle that
// would hold it, the caller's `remedy`, or an asset there of another kind than the one asked.
// A caller that looks in `bundles` alone, so that opening another bundle would not help, gives its own
// `remedy`, empty when it knows none.
void WarnOfNoAsset(std::string_view caller, std::string_view wanted, const std::type_info& type,
                   std::span<Bundle* const> bundles, const std::optional<std::string>& remedy = std::nullopt);

}  // namespace fenmo
