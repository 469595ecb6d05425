#include "flows/asyn_load_scene.h"
#include "flows/check_game_version.h"
#include "flows/game_manager.h"
#include "flows/install.h"
#include "flows/lua_helper.h"
#include "flows/www_comp.h"
#include "host/bundle_files.h"
#include "host/lua_manager.h"
#include "host/object_pool_manager.h"
#include "host/resource_manager.h"
#include "host/sound_manager.h"
#include "lua/bind.h"
#include "lua/script_routines.h"
#include "net/network_manager.h"

namespace fenmo {

// A table as a JSON reader gives it.
template <>
struct lua::Convert<VersionElement> {
  static std::string Name() { return "table"; }
  static Fit Test(Stack stack, int index) { return ExactIf(stack.KindAt(index) == Kind::Table); }

  static VersionElement Get(Stack stack, int index) {
    VersionElement element;
    for (const char* key : VersionElement::keys) {
      int value = stack.PushMember(index, key);
      if (Convert<std::string>::Test(stack, value) != Fit::No) element.values[key] = stack.StringAt(value);
      stack.Pop();
    }
    return element;
  }
};

namespace {

void BindVersionCheck() {
  lua::Class<CheckGameVersion>("Version.CheckGameVersion")
      .New<>()
      .Field("OnComplete", &CheckGameVersion::OnComplete)
      .Field("OnCompleteCB", &CheckGameVersion::OnCompleteCB)
      .Field("OnStartHotres", &CheckGameVersion::OnStartHotres)
      .Field("TitleName", &CheckGameVersion::TitleName)
      .Field("BtnName", &CheckGameVersion::BtnName)
      .Field("CanCel", &CheckGameVersion::CanCel)
      .Field("CanCelJump", &CheckGameVersion::CanCelJump)
      .Field("update_timeout", &CheckGameVersion::update_timeout)
      .Method("Start", &CheckGameVersion::Start)
      .Method("OnTaskCompelete", &CheckGameVersion::OnTaskCompelete);
}

void BindFileTransfer() {
  lua::Class<WWWComp, Component>("WWWComp")
      .Function("GetComp", &WWWComp::GetComp)
      .Function("DownloadFile", &WWWComp::DownloadFile)
      .Function("DownloadFiles", &WWWComp::DownloadFiles)
      .Function("MoveFiles", &WWWComp::MoveFiles)
      .Function("FirstMoveFiles", &WWWComp::FirstMoveFiles)
      // Despite its name, scripts rely on it to read.
      .Function("MoveStreamingAssetsFiles", &WWWComp::DownloadFiles)
      .Method("DownloadFileCor", &WWWComp::DownloadFileCor)
      .Method("DownloadFilesCor", &WWWComp::DownloadFilesCor)
      .Field("onFinished", &WWWComp::onFinished);
}

}  // namespace

void BindFlows() {
  BindVersionCheck();
  BindFileTransfer();

  lua::Class<GameManager, Manager>("Tarnwick.GameManager")
      .Variable("isUpdateModulChange", &GameManager::isUpdateModulChange)
      .Function("GetBuffKeyLen", &GetBuffKeyLen)
      .Function("LoadFromFile", &LoadFromFile)
      .Function("LoadAndDecode", &LoadAndDecode)
      .Field("update_timeout", &GameManager::update_timeout)
      .Method("ExtractFile", &GameManager::ExtractFile)
      .Method("RequestStopServerState", &GameManager::RequestStopServerState)
      .Method("RequestUpdateUrl", &GameManager::RequestUpdateUrl)
      .Method("CheckUpdate", &GameManager::CheckUpdate)
      .Method("OnUpdateVersionFailed", &GameManager::OnUpdateVersionFailed)
      .Method("OnInitialize", &GameManager::OnInitialize)
      .Method("QuitGame", &GameManager::QuitGame);

  lua::Class<AsynLoadScene, Component>("AsynLoadScene").Field("loadingSlider", &AsynLoadScene::loadingSlider);

  lua::Table("AsynLoadSceneGlobe")
      .Variable("nextSceneIndex", &AsynLoadSceneGlobe::nextSceneIndex)
      .Variable("hotres", &AsynLoadSceneGlobe::hotres)
      .Variable("loadhandler", &AsynLoadSceneGlobe::loadhandler)
      .Function("StartAsynLoadSceneCoroutine", &AsynLoadSceneGlobe::StartAsynLoadSceneCoroutine)
      .Function("StopAsynLoadSceneCoroutine", &AsynLoadSceneGlobe::StopAsynLoadSceneCoroutine);

  lua::Table("Tarnwick.LuaHelper")
      .Function("GetType", &LuaHelper::GetType)
      .Function("GetNetManager", &FindManager<NetworkManager>)
      .Function("GetSoundManager", &FindManager<SoundManager>)
      .Function("GetGameManager", &FindManager<GameManager>)
      .Function("GetPoolManager", &FindManager<ObjectPoolManager>)
      .Function("GetResourceManager", &FindManager<ResourceManager>)
      .Function("GetLuaManager", &FindManager<LuaManager>)
      .Function("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc)
      .Function("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc);
}

}  // namespace fenmo
