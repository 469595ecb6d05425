#include "flows/game_manager.h"

#include "engine/platform/platform.h"
#include "engine/web/web_request.h"
#include "flows/app_main.h"
#include "flows/check_game_version.h"
#include "flows/first_start_copy.h"
#include "flows/script_driven_update.h"
#include "host/app_const.h"
#include "host/lua_manager.h"
#include "host/resource_manager.h"
#include "host/start_up_failure.h"
#include "host/thread_manager.h"
#include "net/network_manager.h"
#include "update/abonormal.h"
#include "update/installed_packages.h"
#include "update/loading_stage.h"

namespace fenmo {
namespace {

// A service that fails has no notice.
std::optional<StopNotice> NoticeIn(const WebRequest& request) {
  if (request.Status() == 0) {
    // The cause goes beside the fixed line: a certificate that the player does not trust looks like no
    // server.
    LogError("http请求错误 CheckStopServerUrl = {0} ({1})", request.url, request.ErrorText());
  } else if (request.Failed() || request.Status() != 200) {
    LogError("http请求错误 StatusCode = {0}, url = {1}", request.Status(), request.url);
  } else {
    LogInfo("result {}", request.Text());
    try {
      return ParseStopNotice(request.Text());
    } catch (const Error& error) {
      LogWarning(error.what());
    }
  }
  return std::nullopt;
}

// A loose script may be damaged at its published size, which the start's check does not read; in bundle
// mode a bundle checks its own data as it is read.
void ForgetDamagedLooseScripts(const std::string& cause) {
  if (!AppConst::LuaBundleMode) ForgetDamagedScripts(cause);
}

}  // namespace

void GameManager::OnCreate() {
  Owner().KeepAcrossScenes();
  ThreadManager::Init();
}

void GameManager::OnStart() {
  // A second one would run Main again, and without end if it is Main that adds it.
  if (FindManager<GameManager>() != this) throw Error("there is a GameManager already");
  RequireManager<ResourceManager>().InitStartUp();
  AppConst::UpdateMode ? StartRoutine(Init()) : OnInitialize();
}

Routine GameManager::Init() {
  std::string localVersion = StoredLocalVersion();
  LogInfo("version {}", localVersion);
  try {
    if (localVersion != AppConst::AppVersion()) {
      EnterStartUpStage("copying the packaged data for this version's first start");
      co_await CopyPackagedData();
    }
  } catch (const std::exception& error) {
    LogError("the first-start copy failed: {}", error.what());
  }
  try {
    EnterStartUpStage("checking what is installed");
    co_await CheckInstall();
  } catch (const std::exception& error) {
    LogError("what is installed cannot be checked: {}", error.what());
  }
  if (!AppConst::UpdateCheck) co_return OnInitialize();
  EnterStartUpStage("asking the stop-notice service for a notice");
  co_await NextFrame();
  RequestStopServerState();
}

Routine GameManager::ExtractFile(std::string localPath, fs::path writePath) {
  co_await CopyByUrl(std::move(localPath), std::move(writePath));
}

Routine GameManager::ShowStopNotice() {
  WebRequest request(AppConst::CheckStopServerUrl);
  request.form = FormFields{{"cmd", "stop_notify"}, {"param", ""}};
  request.connectTimeout = 4;
  request.timeout = 60;
  co_await request;

  if (std::optional<StopNotice> notice = NoticeIn(request)) {
    Abonormal::SetTextAnchor(TextAnchor::MiddleLeft);
    Abonormal::SetTitle(notice->title);
    Abonormal::SetButtonName("确定", "确定");
    auto goOn = [self = Handle(*this)] { self->RequestUpdateUrl(); };
    if (Abonormal::Show(notice->content, goOn, nullptr, false)) co_return;
    Abonormal::Close();
  }
  RequestUpdateUrl();
}

void GameManager::RequestUpdateUrl() {
  auto checker = std::make_shared<CheckGameVersion>();
  checker->OnComplete = [self = Handle(*this)](bool, bool) { self->OnInitialize(); };
  checker->Start();
}

void GameManager::CheckUpdate(const VersionElement& data) {
  StartRoutine(FollowOffer(HotUpdate::Accept(data)));
}

Routine GameManager::FollowOffer(VersionOffer offer) {
  ScriptDrivenUpdate update(update_timeout);
  HotUpdate::Outcome outcome = co_await update.Follow(std::move(offer));
  if (outcome == HotUpdate::Outcome::PlayerQuits) co_return;
  update.FetchFailed() ? OnUpdateVersionFailed() : OnInitialize();
  if (update.TaskError()) LogError("task.error {}", *update.TaskError());
}

void GameManager::OnUpdateVersionFailed() {
  LogError("网络不稳定，下载资源失败 OnUpdateVersionFailed");
  LoadingStage::CloseProgress();
  OnInitialize();
}

void GameManager::OnInitialize() {
  LogInfo("oninitialize");
  EnterStartUpStage("starting the scripts");
  RequireManager<ResourceManager>().UpdateMainifest();
  try {
    RequireManager<LuaManager>().InitStart();
    initialize = true;
  } catch (const LuaManager::NoMain& error) {
    ForgetDamagedLooseScripts(error.what());
    AbandonStartUp(error);
  } catch (const std::exception& error) {
    ForgetDamagedLooseScripts(error.what());
    // Such as a script that is looked for in the wrong place.
    if (AppMain::configError.empty()) return AbandonStartUp(error);
    AbandonStartUp(error, "this may follow from the error in config.txt above: mend that first",
                   AppMain::configError);
  }
}

void GameManager::QuitGame() { Quit(); }

void GameManager::OnDestroy() {
  if (NetworkManager* network = GetNetManager()) Guarded([network] { network->Unload(); });
  if (LuaManager* scripts = GetLuaManager()) scripts->Close();
  LogInfo("~GameManager was destroyed");
}

}  // namespace fenmo
