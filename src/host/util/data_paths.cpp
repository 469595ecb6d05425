/*
 * Picks the data folders by AppConst::UpdateMode: the packaged folder when it is off, a writable
 * one when it is on. The writable root depends on the platform, and the folder's name may differ
 * there too.
 */
#include "host/util/data_paths.h"

#include "engine/platform/platform.h"
#include "host/app_const.h"

namespace fenmo::Util {
namespace {

// The PC edition keeps its data beside the program.
fs::path WritableFolder(const char* onWindows, const char* elsewhere) {
  if (Platform().kind == PlatformKind::Windows) return Platform().applicationDataPath / "_Data" / onWindows;
  return Platform().persistentDataPath / elsewhere;
}

}  // namespace

fs::path DataPath() {
  return AppConst::UpdateMode ? WritableFolder("Tovren", AppConst::AssetDir)
                              : Platform().StreamingAssetsPath();
}

fs::path DataZipPath() {
  if (AppConst::UpdateMode) return WritableFolder(AppConst::ZipDirName, AppConst::ZipDirName);
  return Platform().StreamingAssetsPath() / AppConst::ZipDirName;
}

// Appending an empty path is what adds the trailing separator.
std::string GetStreamingAssetUrl() { return Platform().StreamingAssetsPath() / ""; }

}  // namespace fenmo::Util
