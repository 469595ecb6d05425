#pragma once

#include "download/hot_res_downloader.h"
#include "download/module_updater.h"
#include "lua/function.h"

namespace fenmo {

// Lets the scripts update a module and hear of each stage. It is for them to record the module as
// installed, with UpdateManager::Complete. Main thread only.
class ResDownloadComp final : public ModuleUpdater {
 public:
  static ResDownloadComp& ResDownload(SceneObject& go) { return go.GetOrAddComponent<ResDownloadComp>(); }

  lua::Function onStartDownload;   // (count, packages)
  lua::Function onDownloadFailed;  // (failed attempts), nil from the range engine
  lua::Function onStartCompress;   // (bytes downloaded)
  lua::Function onVerifyFailed;    // (bad packages)
  lua::Function onCompressFailed;  // (error text)
  lua::Function onFinished;

  // Both stop an earlier run. The first takes the pending packages of the modules in the mask.
  void StartDownload(int code);
  void DownloadWithFiles(int code, FileEntities files);

  float GetProgress() const { return updateting ? StageProgress() : 1; }
  void Stop();

  void OnDestroy() override { Stop(); }

 private:
  void DownloadFiles(FileEntities files);

  void OnStartDownload(const FileEntities& missing) override { onStartDownload(missing.size(), missing); }
  void OnStartVerify(int64_t downloadedBytes) override { onStartCompress(downloadedBytes); }
  void OnDownloadFailed(const std::optional<PackageDownloads>& failed) override { onDownloadFailed(failed); }
  void OnVerifyFailed(const FileEntities& failed) override { onVerifyFailed(failed); }
  void OnUnzipFailed(const std::string& error) override { onCompressFailed(error); }
  void OnUnzipped() override;
  // Stop removes it.
  SceneObject* RangeEngineHost() override { return &Owner(); }

  int hotresCode = 0;
};

}  // namespace fenmo
