#pragma once

#include "download/module_updater.h"
#include "engine/assets/scenes.h"
#include "engine/toolkit/slider.h"

namespace fenmo {

// The component of the loading scene. It brings a module up to date and then loads the next scene, whose
// activation it holds until the scripts release it. It tells the scripts' "LoadingCtrl" and "LoadingView"
// of each stage. Main thread only.
class AsynLoadScene final : public ModuleUpdater {
 public:
  Handle<Slider> loadingSlider;

  // Starts the update or the scene load, whichever is due. An update that is under way is left to go on.
  void Check();
  // Lets the next scene become active, if its load has begun.
  void Release();

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnStart() override { Check(); }
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void UpdateOrLoad();
  void LoadNextScene();
  void ShowProgress(float share);

  void OnNothingToDownload() override;
  void OnStartDownload(const FileEntities&) override;
  void OnStartVerify(int64_t) override;
  void OnStartUnzip() override;
  void OnDownloadFailed(const std::optional<PackageDownloads>&) override { ReportFailure(); }
  void OnVerifyFailed(const FileEntities&) override { ReportFailure(); }
  void OnUnzipFailed(const std::string&) override { ReportFailure(); }
  void OnUnzipped() override;
  static void ReportFailure();

  Handle<SceneLoad> operation;
  // The mask that the update was started for.
  int modules_ = 0;
};

// How the scripts direct the loading scene.
struct AsynLoadSceneGlobe {
  // A place in the application's list of scenes.
  static inline int nextSceneIndex = 0;
  // The modules to bring up to date first.
  static inline int hotres = 0;
  static inline Handle<AsynLoadScene> loadhandler;

  static void StartAsynLoadSceneCoroutine() {
    if (loadhandler) loadhandler->Check();
  }
  static void StopAsynLoadSceneCoroutine() {
    if (loadhandler) loadhandler->Release();
  }
};

}  // namespace fenmo
