/*
 * Starts the program in a fixed order: log, frame rate, configuration, core objects. LoadConfig
 * runs as a routine and leads to CheckInit, directly or through the callback of the telemetry
 * call. A fault in the configuration is kept in configError and start-up goes on, but a core
 * object that cannot be created abandons it.
 */
#include "flows/app_main.h"

#include "base/error.h"
#include "crypto/crypto_prefs.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/platform/platform.h"
#include "engine/web/web_request.h"
#include "host/app_config.h"
#include "host/app_const.h"
#include "host/log.h"
#include "host/start_up_failure.h"
#include "net/native_bridge.h"
#include "net/web_post.h"

namespace fenmo {
namespace {

fs::path ConfigPath() { return Platform().StreamingAssetsPath() / "config.txt"; }

}  // namespace

void AppMain::OnCreate() {
  // A later root object leaves here without having set instance, which is how OnDestroy tells the
  // two apart.
  if (instance) return DestroyImmediate(Owner());
  instance = *this;
  Owner().KeepAcrossScenes();
  LOG::RegLogHander(true);
  LogInfo("AppMain Awake ...");
  SetTargetFrameRate(30);
  AllowScreenSleep(false);
  StartRoutine(LoadConfig());
}

Routine AppMain::LoadConfig() {
  EnterStartUpStage("reading config.txt");
  WebRequest config(ConfigPath());
  co_await config;
  try {
    // Raised so that an unreadable file takes the same way out as faulty content.
    if (config.Failed()) throw Error(config.ErrorText());
    InitConfig(config.Text());
    LogInfo("AppMain LoadConfig CheckInit...");
    if (AppConst::isGameDotEnable && AppConst::isDotBeforeLogin) {
      EnterStartUpStage("waiting for the first telemetry point to be sent");
      // The callback runs CheckInit, and returning here keeps the call below from running it a
      // second time. If this call raises an error instead, the handler falls through to that one.
      co_return Util::GameDotWithCB(1, [self = Handle(*this)] { self->CheckInit(); });
    }
  } catch (const std::exception& error) {
    configError = fmt::format("AppMain.LoadConfig err {}", error.what());
    LogError(configError);
  }
  CheckInit();
}

void AppMain::InitConfig(std::string_view content) {
  ApplyPackagedConfig(Json::Parse(content, ConfigPath()));
  // No answer, an empty one and the text "null" all keep the channel code that is already set.
  std::string channelCode = NativeBridge::Instance()->NativeCallNoArgs("GetChannelCode").value_or("");
  if (!channelCode.empty() && channelCode != "null") AppConst::ChannelCode = channelCode;
  ReplaceConfig();
}

void AppMain::ReplaceConfig() {
  constexpr const char* key = "vusk_fenmo_evn_key";
  std::string text = CryptoPrefs::GetString(key, "{}");
  std::optional<Json> stored;
  // Unreadable stored text is only logged, and the packaged settings stand. Errors from applying
  // the override are not caught here and reach the caller.
  try {
    stored = Json::Parse(text, key);
  } catch (const Error& error) {
    LogInfo(error.what());
  }
  if (stored && !stored->IsNull()) ApplyConfigOverride(*stored);
}

void AppMain::CheckInit() {
  // Without the core objects no script will ever run.
  try {
    for (const std::string& name : objNames) CheckInit(name);
    EnterStartUpStage("starting the managers");
  } catch (const std::exception& error) {
    // An error at the first name also keeps the second from being tried.
    AbandonStartUp(error);
  }
}

void AppMain::CheckInit(const std::string& name) {
  if (SceneObject::Find(name)) return;
  Handle<Template> core = Bundle::Builtin().Load<Template>("Prefabs/" + name);
  if (!core) throw Error("Builtin/Prefabs/{}.template.json cannot be loaded: mend or remove it", name);
  // Named explicitly so that the Find above recognizes it on a later call.
  Instantiate(core->Root()).SetName(name);
}

void AppMain::OnPause(bool paused) {
  // A system may end a paused app without another call, so waiting log lines are written out now.
  if (paused) LOG::FlushLog();
}

void AppMain::OnDestroy() {
  // A second root object, which destroys itself, must leave the first one's log open.
  if (instance == this) LOG::OnDestory();
}

}  // namespace fenmo
