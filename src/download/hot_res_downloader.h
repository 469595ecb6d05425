#pragma once

#include "base/files.h"
#include "download/downloader.h"
#include "download/engine_choice.h"
#include "engine/scene/scene_object.h"
#include "update/file_entity.h"

namespace fenmo {

// Runs a list of packages through the range engine, stores them and shows the progress. A component
// serves one run. Main thread only.
class HotResDownloader final : public Component {
 public:
  using OnCompleteEvent = std::function<void(bool isSucces)>;

  // On a new object, which the caller removes.
  static HotResDownloader& Get();
  static HotResDownloader& Get(SceneObject& go) { return go.GetOrAddComponent<HotResDownloader>(); }

  // A whole run from the catalogue's server into the downloaded-packages folder, on an object that goes
  // when the routine ends or is stopped. True when every package was fetched and stored.
  static RoutineOf<bool> Download(FileEntities packages);
  // The range engine as the engine choice gives it: the same, or on the run's host if it has one, which
  // removes the component.
  static RoutineOf<DownloadOutcome> RunAsEngine(DownloadRun run);

  OnCompleteEvent OnComplete;
  bool IsSuccess = false;

  void SetDownloadFiles(FileEntities downloadFiles, std::string hotResUrl, fs::path saveFilePath);

  // Three ways to start. The routine ends with the run, or when the component is destroyed.
  void InitDownload();
  Routine StartWithCor();
  void StartWithCB(OnCompleteEvent cb);
  // The run never completes.
  void Stop();

  void OnFrame() override;
  void OnDestroy() override { Stop(); }

 private:
  static RoutineOf<bool> DownloadWith(Handle<HotResDownloader> downloader, FileEntities packages);
  DownloaderConfig MakeConfig();
  void OnFileCompleteFun(ByteView buff, const std::string& savePath);
  void UpdateProcess(int64_t currentSize);
  void OnCompleteFun(bool isSucces);

  FileEntities m_downloadFiles;
  std::optional<Downloader> m_downloader;
  fs::path m_saveFilePath;
  std::string m_hotResUrl;
  bool m_isDone = false;
  double m_startTime = 0;
  int64_t m_allSize = 0;
  int64_t m_currentSize = 0;
  bool storedAll_ = true;
};

}  // namespace fenmo
