/*
 * Starts an update run for a module code or a given list, and finishes at once when there is
 * nothing to update.
 */
#include "download/res_download_comp.h"

#include "update/update_manager.h"

namespace fenmo {

void ResDownloadComp::StartDownload(int code) {
  hotresCode = code;
  Stop();
  needUpdate = UpdateManager::Instance().NeedUpdate(hotresCode);
  DownloadFiles(UpdateManager::Instance().GetModuleFileEntity(hotresCode));
}

void ResDownloadComp::DownloadWithFiles(int code, FileEntities files) {
  // Checked first, so a bad list leaves the present run untouched.
  if (std::ranges::count(files, nullptr) > 0) throw Error("the list of packages has a gap");
  hotresCode = code;
  Stop();
  needUpdate = true;
  DownloadFiles(std::move(files));
}

void ResDownloadComp::DownloadFiles(FileEntities files) {
  if (needUpdate && !files.empty()) {
    StartRun(std::move(files));
  } else {
    onFinished();
  }
}

void ResDownloadComp::Stop() {
  StopRun();
  // A used HotResDownloader refuses a second start, and Get would find it again on this object, so
  // it must go before the next run.
  if (auto* downloader = Owner().GetComponent<HotResDownloader>()) DestroyImmediate(*downloader);
}

void ResDownloadComp::OnUnzipped() {
  // The unzip of a stopped run may end while the next run is under way.
  if (!IsRunning()) updateting = false;
  onFinished();
}

}  // namespace fenmo
