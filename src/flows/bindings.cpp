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
      .Doc(
          "The boot update: asks the version service, then offers the new application or brings the base "
          "resources up to date. Its routine runs on the root object and keeps it alive.")
      .New<>()
      .Field("OnComplete", &CheckGameVersion::OnComplete)
      .Doc(
          "called with (isHotres, isSucces): whether an update was installed, and whether the check ran to "
          "its end; not when the player quits")
      .Field("OnCompleteCB", &CheckGameVersion::OnCompleteCB)
      .Doc("the scripts' form of OnComplete, called after it")
      .Field("OnStartHotres", &CheckGameVersion::OnStartHotres)
      .Doc("called when there is something to install")
      .Field("TitleName", &CheckGameVersion::TitleName)
      .Doc("the dialog's title, in Chinese, English, Vietnamese, Thai and Indonesian")
      .Field("BtnName", &CheckGameVersion::BtnName)
      .Doc("the confirming button's label, in the same five languages")
      .Field("CanCel", &CheckGameVersion::CanCel)
      .Doc("the cancelling button's label, in the same five languages")
      .Field("CanCelJump", &CheckGameVersion::CanCelJump)
      .Doc("for the scripts' own use")
      .Field("update_timeout", &CheckGameVersion::update_timeout)
      .Doc("the seconds allowed for fetching the file list")
      .Method("Start", &CheckGameVersion::Start)
      .Doc("starts the check")
      .Method("OnTaskCompelete", &CheckGameVersion::OnTaskCompelete)
      .Doc("closes the progress panel and calls OnComplete and OnCompleteCB; the check calls it at its end");
}

void BindFileTransfer() {
  lua::Class<WWWComp, Component>("WWWComp")
      .Doc(
          "Reads and copies files by URL for the scripts, one at a time. Each static operation stores its "
          "function in the object's component and starts a routine there.")
      .Function("GetComp", &WWWComp::GetComp)
      .Doc("the object's component, added when it has none")
      .Function("DownloadFile", &WWWComp::DownloadFile)
      .Doc("reads a URL, then calls the function with the request, whatever its outcome")
      .Function("DownloadFiles", &WWWComp::DownloadFiles)
      .Doc("reads each URL, then calls the function with the list of requests")
      .Function("MoveFiles", &WWWComp::MoveFiles)
      .Doc(
          "copies each source to its destination and then calls the function; a failed read is logged and "
          "skipped, a failed write ends it without a call")
      .Function("FirstMoveFiles", &WWWComp::FirstMoveFiles)
      // Despite its name, scripts rely on it to read.
      .Doc("makes the first-start copy of the packaged data, then calls the function")
      .Function("MoveStreamingAssetsFiles", &WWWComp::DownloadFiles)
      .Doc("the same as DownloadFiles")
      .Method("DownloadFileCor", &WWWComp::DownloadFileCor)
      .Doc("reads a URL and calls onFinished")
      .Method("DownloadFilesCor", &WWWComp::DownloadFilesCor)
      .Doc("reads each URL and calls onFinished")
      .Field("onFinished", &WWWComp::onFinished)
      .Doc("read when a routine ends, so overlapping operations all call the latest");
}

}  // namespace

void BindFlows() {
  BindVersionCheck();
  BindFileTransfer();

  lua::Class<GameManager, Manager>("Tarnwick.GameManager")
      .Doc(
          "The start-up sequencer: takes the host from the moment its managers exist to the moment its "
          "scripts run, and closes Lua at shutdown. LuaHelper.GetGameManager gives it.")
      .Variable("isUpdateModulChange", &GameManager::isUpdateModulChange)
      .Doc("for the scripts' own use")
      .Function("GetBuffKeyLen", &GetBuffKeyLen)
      .Doc("the length of the bundle header's text")
      .Function("LoadFromFile", &LoadFromFile)
      .Doc("opens a bundle file in place; nil, with a logged line, when it fails")
      .Function("LoadAndDecode", &LoadAndDecode)
      .Doc(
          "reads a bundle file into memory, so that the file may be replaced; an error when it cannot be "
          "read, nil when it is damaged")
      .Field("update_timeout", &GameManager::update_timeout)
      .Doc("the seconds allowed for fetching the file list in CheckUpdate")
      .Method("ExtractFile", &GameManager::ExtractFile)
      .Doc("a routine that copies a file by URL to a path")
      .Method("RequestStopServerState", &GameManager::RequestStopServerState)
      .Doc(
          "asks for a stop notice and shows it, then leads on to RequestUpdateUrl; in update mode with "
          "UpdateCheck the start-up calls it after the first-start copy")
      .Method("RequestUpdateUrl", &GameManager::RequestUpdateUrl)
      .Doc("runs the version check and hot update; it leads on to OnInitialize")
      .Method("CheckUpdate", &GameManager::CheckUpdate)
      .Doc(
          "the older update, for a version reply that the scripts have fetched; ends by starting the scripts "
          "or by quitting; an error for a faulty reply")
      .Method("OnUpdateVersionFailed", &GameManager::OnUpdateVersionFailed)
      .Doc("logs the failure, closes the progress panel and starts the scripts all the same")
      .Method("OnInitialize", &GameManager::OnInitialize)
      .Doc(
          "re-reads the bundle manifest and starts the scripts; when they cannot start, the application ends "
          "with status 1")
      .Method("QuitGame", &GameManager::QuitGame)
      .Doc("ends the application");

  lua::Class<AsynLoadScene, Component>("AsynLoadScene")
      .Doc(
          "The component of the loading scene: it brings the modules of AsynLoadSceneGlobe.hotres up to "
          "date, then loads the next scene and holds its activation until the scripts release it, telling "
          "LoadingCtrl and LoadingView of each stage.")
      .Field("loadingSlider", &AsynLoadScene::loadingSlider)
      .Doc("shows the progress of the present stage, if the template sets one");

  lua::Table("AsynLoadSceneGlobe")
      .Doc("How the scripts direct the loading scene.")
      .Variable("nextSceneIndex", &AsynLoadSceneGlobe::nextSceneIndex)
      .Doc("the place in the application's list of scenes of the scene to load next")
      .Variable("hotres", &AsynLoadSceneGlobe::hotres)
      .Doc("the mask of the modules to bring up to date first")
      .Variable("loadhandler", &AsynLoadSceneGlobe::loadhandler)
      .Doc("the loading scene's component, while there is one")
      .Function("StartAsynLoadSceneCoroutine", &AsynLoadSceneGlobe::StartAsynLoadSceneCoroutine)
      .Doc("starts the update or the scene load, whichever is due; an update under way goes on")
      .Function("StopAsynLoadSceneCoroutine", &AsynLoadSceneGlobe::StopAsynLoadSceneCoroutine)
      .Doc("lets the next scene become active, if its load has begun");

  lua::Table("Tarnwick.LuaHelper")
      .Doc(
          "Odd services for the scripts, and their ways to the managers: each Get gives the manager, or nil "
          "before the start-up has added it.")
      .Function("GetType", &LuaHelper::GetType)
      .Doc(
          "the table of the host's class of that full name; for a component without one its name, which "
          "serves wherever a component class is asked for; otherwise nil")
      .Function("GetNetManager", &FindManager<NetworkManager>)
      .Function("GetSoundManager", &FindManager<SoundManager>)
      .Function("GetGameManager", &FindManager<GameManager>)
      .Function("GetPoolManager", &FindManager<ObjectPoolManager>)
      .Function("GetResourceManager", &FindManager<ResourceManager>)
      .Function("GetLuaManager", &FindManager<LuaManager>)
      .Function("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc)
      .Doc("calls the function with the bytes, and logs their length")
      .Function("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc)
      .Doc("logs the text and calls the function with it");
}

}  // namespace fenmo
