/*
 * Brings the player to the next scene, fetching pending modules first. Check begins, UpdateOrLoad
 * chooses between a run of the update and the load, and OnUnzipped leads from the finished run
 * back to that choice. The scene's index and the wanted modules come from AsynLoadSceneGlobe,
 * which the scripts may change meanwhile. The loaded scene is held back until Release.
 */
#include "flows/asyn_load_scene.h"

#include "engine/scene/fields.h"
#include "host/app_const.h"
#include "host/resource_manager.h"
#include "host/util/calls.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

// A faulty loading screen must not keep the player from the next scene.
void TellView(std::string_view function, const auto&... argument) {
  Guarded([&] { Util::CallMethod("LoadingView", function, argument...); });
}

// With UpdateCheck off nothing is pending, and the update manager is not even asked.
bool IsPending(int modules) { return AppConst::UpdateCheck && UpdateManager::Instance().NeedUpdate(modules); }

}  // namespace

void AsynLoadScene::DeclareFields(Fields& field) { field("loadingSlider", loadingSlider); }

void AsynLoadScene::OnCreate() {
  AsynLoadSceneGlobe::loadhandler = *this;
  Util::CallMethod("LoadingCtrl", "LoadPanel");
}

void AsynLoadScene::OnFrame() {
  if (updateting) ShowProgress(StageProgress());
}

void AsynLoadScene::OnDestroy() {
  operation = nullptr;
  LogInfo("AsynLoadScene OnDestroy.");
}

void AsynLoadScene::Check() {
  ShowProgress(0);
  TellView("InitSlider", loadingSlider);
  // Asked after the script call, since the script may have changed the answer.
  if (IsLive()) UpdateOrLoad();
}

void AsynLoadScene::Release() {
  // Without effect before LoadNextScene has started a load.
  if (operation) operation->allowActivation = true;
}

void AsynLoadScene::UpdateOrLoad() {
  needUpdate = IsPending(AsynLoadSceneGlobe::hotres);
  LogInfo("asyn.need update {}", needUpdate ? "True" : "False");
  // One run at a time; a second call during a run only refreshes needUpdate.
  if (IsRunning()) return;
  if (!needUpdate) return LoadNextScene();
  modules_ = AsynLoadSceneGlobe::hotres;
  StartRun(UpdateManager::Instance().GetModuleFileEntity(modules_));
}

void AsynLoadScene::LoadNextScene() {
  // Stops OnFrame from writing the update's progress over the slider, which now starts again at 0.
  updateting = false;
  ShowProgress(0);
  // A load that has not failed is used again, so repeated calls do not load the scene twice; a
  // failed one is replaced.
  if (!operation || !operation->Failure().empty()) {
    operation = LoadSceneAt(AsynLoadSceneGlobe::nextSceneIndex);
    operation->allowActivation = false;
  }
  TellView("StartLoadingRes", operation);
}

void AsynLoadScene::ShowProgress(float share) {
  if (loadingSlider) loadingSlider->SetValue(share);
}

void AsynLoadScene::OnNothingToDownload() {
  // With nothing to fetch no progress would come in, so the stage is shown as complete.
  UpdateManager::Instance().percent = 1;
  UpdateManager::Instance().description = ProgressText(0, 0);
}

void AsynLoadScene::OnStartDownload(const FileEntities&) { TellView("StartDownload"); }

void AsynLoadScene::OnStartVerify(int64_t) { TellView("StartDecompress"); }

void AsynLoadScene::OnStartUnzip() { RequireManager<ResourceManager>().Clear(); }

void AsynLoadScene::OnUnzipped() {
  // Only what was fetched is recorded, even if the scripts have named other modules meanwhile.
  const int installed = modules_;
  TellView("FinishedDownload");
  // If recording fails, the failure is reported and the next scene is not loaded.
  if (!Guarded([&] { UpdateManager::Instance().Complete(installed); })) return ReportFailure();
  if (!IsLive() || IsRunning()) return;
  // If hotres went from 1 to 2 during the run, 1 is recorded as installed and the check starts
  // again for 2.
  if (AsynLoadSceneGlobe::hotres == installed) return LoadNextScene();
  UpdateOrLoad();
}

void AsynLoadScene::ReportFailure() { Util::CallMethod("LoadingCtrl", "UpdateFailure"); }

}  // namespace fenmo
