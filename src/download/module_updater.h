#pragma once

#include "download/download_engine.h"
#include "engine/scene/component.h"

namespace fenmo {

// A component that takes a module's packages from pending to unzipped: MD5 pre-test, download, verification
// and unzip. A subclass says whom to tell. Main thread only.
class ModuleUpdater : public Component {
 public:
  // Set when a run starts; a failure leaves it set.
  bool updateting = false;
  bool needUpdate = false;
  // The run has reached verification and unzip.
  bool decompressing = false;

 protected:
  // Takes the place of a run that has not reached its unzip.
  void StartRun(FileEntities packages);
  // An unzip that has begun goes on to its end, and still reports.
  void StopRun();
  // False again by the time the run's end is reported, so that a report can start the next.
  bool IsRunning() const;
  // Of the present stage, from 0 to 1.
  float StageProgress() const;

  // The reports, in their order. Each may stop the run, start another or destroy the component. An error
  // in one is logged and the run goes on.
  virtual void OnNothingToDownload() {}
  virtual void OnStartDownload(const FileEntities& missing) = 0;
  virtual void OnStartVerify(int64_t downloadedBytes) = 0;
  virtual void OnStartUnzip() {}
  // A run that is not stopped ends with exactly one of these.
  virtual void OnDownloadFailed(const std::optional<PackageDownloads>& failedList) = 0;
  virtual void OnVerifyFailed(const FileEntities& failedList) = 0;
  virtual void OnUnzipFailed(const std::string& error) = 0;
  virtual void OnUnzipped() = 0;

  // Where the range engine puts its HotResDownloader; without one, it uses an object of its own.
  virtual SceneObject* RangeEngineHost() { return nullptr; }

 private:
  // Its routines own it, so it also goes when they stop with the component.
  struct Run {
    FileEntities packages;
    bool over = false;
  };

  static Routine UntilOver(std::shared_ptr<Run> run, Routine steps);
  Routine DownloadAndVerify(std::shared_ptr<Run> run);
  Routine Unzip(std::shared_ptr<Run> run);
  bool GoesOn(const Run& run) const;

  std::weak_ptr<Run> run_;
};

}  // namespace fenmo
