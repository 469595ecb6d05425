#include "crypto/digest.h"
#include "engine/anim/video.h"
#include "engine/assets/scenes.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "engine/render/material.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/toggle.h"
#include "host/app_const.h"
#include "host/debug_tools.h"
#include "host/install.h"
#include "host/lua_behaviour.h"
#include "host/object_pool_manager.h"
#include "host/plexa_event_listener.h"
#include "host/resource_manager.h"
#include "host/serialize_list_comp.h"
#include "host/sound_manager.h"
#include "host/thread_manager.h"
#include "host/timer_manager.h"
#include "host/util/application.h"
#include "host/util/calls.h"
#include "host/util/data_paths.h"
#include "host/util/dates.h"
#include "host/util/files.h"
#include "host/util/numbers.h"
#include "lua/bind.h"
#include "lua/date.h"

namespace fenmo {
namespace {

using lua::Pick;
using Util::MaybeText;
using Name = std::string_view;

void BindAppConst() {
  lua::Enum<DownloadType>("Tarnwick.DownloadType");

  lua::Table("Tarnwick.AppConst")
      .Variable("BundleDataName", &AppConst::BundleDataName)
      .Variable("LuaByteMode", &AppConst::LuaByteMode)
      .Variable("TimerInterval", &AppConst::TimerInterval)
      .Variable("binKey", &AppConst::binKey)
      .Variable("EncryptExtName", &AppConst::EncryptExtName)
      .Variable("AppName", &AppConst::AppName)
      .Variable("LuaTempDir", &AppConst::LuaTempDir)
      .Variable("AssetDir", &AppConst::AssetDir)
      .Variable("ZipDirName", &AppConst::ZipDirName)
      .Variable("ResRootDir", &AppConst::ResRootDir)
      .Variable("HotresVersion", &AppConst::HotresVersion)
      .Variable("HotresRemoteVersion", &AppConst::HotresRemoteVersion)
      .Variable("InitFile", &AppConst::InitFile)
      .Variable("InitLuaBundle", &AppConst::InitLuaBundle)
      .Variable("LuaBundleFile", &AppConst::LuaBundleFile)
      .Variable("MemoryBundleFile", &AppConst::MemoryBundleFile)
      .Variable("HotresVersionNum", &AppConst::HotresVersionNum)
      .Variable("UpdateMode", &AppConst::UpdateMode)
      .Variable("UpdateCheck", &AppConst::UpdateCheck)
      .Variable("LuaBundleMode", &AppConst::LuaBundleMode)
      .Variable("Visitor", &AppConst::Visitor)
      .Variable("GM", &AppConst::GM)
      .Variable("Demo", &AppConst::Demo)
      .Variable("Language", &AppConst::Language)
      .Variable("IsLanguage", &AppConst::IsLanguage)
      .Variable("isReleaseEnvironment", &AppConst::isReleaseEnvironment)
      .Variable("ExcuteEnvironment", &AppConst::ExcuteEnvironment)
      .Variable("Environment", &AppConst::Environment)
      .Variable("VersionFlag", &AppConst::VersionFlag)
      .Variable("UpdateUrl", &AppConst::UpdateUrl)
      .Variable("CheckStopServerUrl", &AppConst::CheckStopServerUrl)
      .Variable("ApkName", &AppConst::ApkName)
      .Variable("EnableInstallApk", &AppConst::EnableInstallApk)
      .Variable("Channel", &AppConst::Channel)
      .Variable("UpdateChannel", &AppConst::UpdateChannel)
      .Variable("ChannelCode", &AppConst::ChannelCode)
      .Variable("GameIp", &AppConst::GameIp)
      .Variable("GamePort", &AppConst::GamePort)
      .Variable("WebIp", &AppConst::WebIp)
      .Variable("WebPort", &AppConst::WebPort)
      .Variable("Version", &AppConst::Version)
      .Variable("SocketPort", &AppConst::SocketPort)
      .Variable("SocketAddress", &AppConst::SocketAddress)
      .Variable("showAssertDialog", &AppConst::showAssertDialog)
      .Variable("isDotBeforeLogin", &AppConst::isDotBeforeLogin)
      .Variable("isGameDotEnable", &AppConst::isGameDotEnable)
      .Variable("clientIp", &AppConst::clientIp)
      .Variable("dowloadRetryTimes", &AppConst::dowloadRetryTimes)
      .Variable("updateType", &AppConst::updateType)
      .Variable("ReferenceChannel", &AppConst::ReferenceChannel)
      .StaticProperty(
          "UseDownloadType", [] { return AppConst::UseDownloadType; },
          [](int any) { AppConst::UseDownloadType = DownloadType{any}; })
      .StaticProperty("FrameworkRoot", &AppConst::FrameworkRoot)
      .StaticProperty("AppVersion", &AppConst::AppVersion);
}

void BindManagers() {
  lua::Class<Base, Component>("Base");
  lua::Class<Manager, Base>("Manager");
  lua::Class<View, Base>("View");

  lua::Class<LuaManager, Manager>("Tarnwick.LuaManager")
      .Doc(
          "Owns the Lua state and calls the scripts' functions by their dotted names. Without a state, after "
          "Close, every call is skipped.")
      .Method("InitStart", &LuaManager::InitStart)
      .Doc(
          "opens the Lua bundles in bundle mode, runs Main.lua and calls Main(); the host calls it once the "
          "start-up or the update is done")
      .Method("IsLuaBundle", &LuaManager::IsLuaBundle)
      .Doc("whether a Lua bundle of that name is open")
      .Method("ReloadAll", &LuaManager::ReloadAll)
      .Doc("builds a fresh state and starts it again, once the outermost script call has returned")
      .Method("ReloadAllCor", &LuaManager::ReloadAllCor)
      .Doc("ReloadAll, at the next turn of the main thread's job queue")
      .Method("AddSearchPath", &LuaManager::AddSearchPath)
      .Doc("adds a pattern such as dir/?.lua to where require looks")
      .Method("DoFile", &LuaManager::DoFile)
      .Doc("runs a script from the script folders or the Lua bundles and returns its results")
      .Method("CallFunction", [](LuaManager& self, Name name) { self.CallFunction(name); })
      .Doc(
          "calls a global function such as Game.Start; a missing one is logged and skipped; the forms with "
          "arguments give all the results, or nil when it is missing")
      .Method("CallFunction", &LuaManager::CallFunctionWithList)
      .Method("CallFunction",
              [](LuaManager& self, Name name, const lua::Value& value) { self.CallFunction(name, value); })
      .Method("CallFunction",
              [](LuaManager& self, Name name, const lua::Values& args) {
                return self.CallFunctionWithList(name, args.items);
              })
      .Method("GetFunction", &LuaManager::GetFunction)
      .Doc("the function at that dotted name, or nil, which is logged")
      .Method("GetLuaFunction", &LuaManager::GetLuaFunction)
      .Doc("the same; logs a missing one only when the flag is true")
      .Method("LuaGC", &LuaManager::LuaGC)
      .Doc("runs a full garbage collection")
      .Method("Close", &LuaManager::Close)
      .Doc("closes the state once the outermost script call has returned");

  lua::Class<SoundManager, Manager>("Tarnwick.SoundManager")
      .Method("Start", &SoundManager::OnStart)
      .Method("AddSource", &SoundManager::AddSource)
      .Method("PlayAudio", &SoundManager::PlayAudio)
      .Method("StopAudio", &SoundManager::StopAudio)
      .Method("SetAudioValue", &SoundManager::SetAudioValue)
      .Method("UpdateAudioVal", &SoundManager::UpdateAudioVal)
      .Method("AudioIsTrue", &SoundManager::AudioIsTrue)
      .Method("DeleteAudio", &SoundManager::DeleteAudio)
      .Method("LoadAll", &SoundManager::LoadAll)
      .Method("StopAll", &SoundManager::StopAll);

  lua::Class<ResourceManager, Manager>("Tarnwick.ResourceManager")
      .Method("InitStartUp", &ResourceManager::InitStartUp)
      .Method("UpdateMainifest", &ResourceManager::UpdateMainifest)
      .Method("Initialize", &ResourceManager::Initialize)
      .Method("LoadAsset", &ResourceManager::LoadAsset)
      .Method("LoadPrefab", &ResourceManager::LoadPrefab)
      .Method("LoadSprite", &ResourceManager::LoadSprite)
      .Method("LoadTexture", &ResourceManager::Load<Texture>)
      .Method("LoadAudioClip", &ResourceManager::Load<AudioClip>)
      .Method("LoadMaterial", &ResourceManager::Load<Material>)
      .Method("LoadVideoClip", &ResourceManager::Load<VideoClip>)
      .Method("LoadText", &ResourceManager::Load<TextAsset>)
      .Method("LoadAssetBundle", &ResourceManager::LoadAssetBundle)
      .Method("GetAssetBundle", &ResourceManager::GetAssetBundle)
      .Method("AddResidentBundleName", &ResourceManager::AddResidentBundleName)
      .Method("RemoveResidetBundleName", &ResourceManager::RemoveResidetBundleName)
      .Method("UnLoad", &ResourceManager::UnLoad)
      .Method("Clear", &ResourceManager::Clear)
      .Method("ForceClear", &ResourceManager::ForceClear);

  lua::Table("Tarnwick.ThreadManager")
      .Function("Init", &ThreadManager::Init)
      .StaticProperty("MaxWorkerThreads", [] { return ThreadManager::MaxWorkerThreads; })
      .StaticProperty("MaxCompletionPortThreads", [] { return ThreadManager::MaxCompletionPortThreads; });

  lua::Class<TimerInfo>("Tarnwick.TimerInfo");
  lua::Class<TimerManager, Manager>("Tarnwick.TimerManager")
      .Field("Interval", &TimerManager::interval)
      .Method("StartTimer", &TimerManager::StartTimer)
      .Method("StopTimer", &TimerManager::StopTimer)
      .Method("AddTimerEvent", &TimerManager::AddTimerEvent)
      .Method("RemoveTimerEvent", &TimerManager::RemoveTimerEvent)
      .Method("StopTimerEvent", &TimerManager::StopTimerEvent)
      .Method("ResumeTimerEvent", &TimerManager::ResumeTimerEvent);

  lua::Class<GameObjectPool>("Tarnwick.GameObjectPool")
      .New<std::string, SceneObject&, int, int, Transform*>()
      .Method("NextAvailableObject", &GameObjectPool::NextAvailableObject)
      .Method("ReturnObjectToPool", &GameObjectPool::ReturnObjectToPool)
      .Method("Clear", &GameObjectPool::Clear);

  lua::Class<ObjectPoolManager, Manager>("Tarnwick.ObjectPoolManager")
      .Method("CreatePool", &ObjectPoolManager::CreatePool)
      .Method("GetPool", &ObjectPoolManager::GetPool)
      .Method("Get", &ObjectPoolManager::Get)
      .Method("Release", &ObjectPoolManager::Release);
}

// A Lua string cannot be written to, so the bytes come back as a second result.
std::pair<bool, Bytes> Int32ToBytes(int value, Bytes data, std::optional<int> dataIndex) {
  bool written = Util::Int32ToBytes(value, data, dataIndex.value_or(0));
  return {written, std::move(data)};
}

void BindScriptDrivenComponents() {
  lua::Class<LuaBehaviour, View>("Tarnwick.LuaBehaviour")
      .Method("AddClick", &LuaBehaviour::AddClick)
      .Method("RemoveClick", &LuaBehaviour::RemoveClick)
      .Method("ClearClick", &LuaBehaviour::ClearClick)
      .Method("AddSliderListener", &LuaBehaviour::AddSliderListener)
      .Method("AddToggleListener", &LuaBehaviour::AddToggleListener)
      .Method("AddInputFieldEndEditorListener", &LuaBehaviour::AddInputFieldEndEditorListener)
      .Method("AddSliderChange", &LuaBehaviour::AddSliderChange)
      .Method("AddValueChange", &LuaBehaviour::AddValueChange)
      .Method("ClearValueChange", &LuaBehaviour::ClearValueChange)
      .Method("OnTweenAnimCall", &LuaBehaviour::OnTweenAnimCall);

  lua::Class<PlexaEventListener, Component>("PlexaEventListener")
      .Function("Get", &PlexaEventListener::Get)
      .Field("onAwake", &PlexaEventListener::onAwake)
      .Field("onStart", &PlexaEventListener::onStart)
      .Field("onUpdate", &PlexaEventListener::onUpdate)
      .Field("onEnable", &PlexaEventListener::onEnable)
      .Field("onDestroy", &PlexaEventListener::onDestroy)
      .Field("onRectTransformDimensionsChange", &PlexaEventListener::onRectTransformDimensionsChange)
      .Field("onBeforeTransformParentChanged", &PlexaEventListener::onBeforeTransformParentChanged)
      .Field("onTransformParentChanged", &PlexaEventListener::onTransformParentChanged)
      .Field("onDidApplyAnimationProperties", &PlexaEventListener::onDidApplyAnimationProperties)
      .Field("onCanvasGroupChanged", &PlexaEventListener::onCanvasGroupChanged)
      .Field("onCanvasHierarchyChanged", &PlexaEventListener::onCanvasHierarchyChanged);

  lua::Class<LuaSerialize>("LuaSerialize")
      .New<>()
      .Field("key", &LuaSerialize::key)
      .Field("stringValue", &LuaSerialize::stringValue)
      .Field("booleanValue", &LuaSerialize::booleanValue)
      .Field("numberValue", &LuaSerialize::numberValue)
      .Field("objectValue", &LuaSerialize::objectValue);

  lua::Class<SerializeListComp, Component>("SerializeListComp")
      .Field("luaSerializeList", &SerializeListComp::luaSerializeList)
      .Field("texList", &SerializeListComp::texList)
      .Field("goList", &SerializeListComp::goList)
      .Field("objList", &SerializeListComp::objList);
}

void BindUtil() {
  lua::Enum<DEVICE_NAME>("DEVICE_NAME");
  lua::Enum<DEVICE_TYPE>("DEVICE_TYPE");

  lua::Table("Tarnwick.Util")
      .Function("CallMethod", &Util::CallMethod<lua::Value>)
      .Function("CallMethod", &Util::CallMethod<lua::Value, const lua::Value&>)
      .Function("CallLuaMethod", &Util::CallLuaMethod)
      .Function("GetFunction", &Util::GetFunction)
      .Function("GetLuaFuncion", &Util::GetLuaFuncion)
      .Function("BuildString", Pick<Name, MaybeText>(&Util::BuildString))
      .Function("BuildString", Pick<Name, MaybeText, MaybeText>(&Util::BuildString))
      .Function("Int", &Util::Int)
      .Function("Long", &Util::Long)
      .Function("Float", &Util::Float)
      .Function("Random", &RandomInt)
      .Function("Random", &RandomFloat)
      .Function("Int32ToBytes", &Int32ToBytes)
      .Function("Uid", &Util::Uid)
      .Function("ToByteUnit", &Util::ToByteUnit)
      .Function("ToByteUnitFormat", &Util::ToByteUnitFormat)
      .Function("FormatForMoney", &Util::FormatForMoney)
      .Function("CheckIsFormat", &Util::CheckIsFormat)
      .Function("CheckIsUrlFormat", &Util::CheckIsUrlFormat)
      .Function("IP2String", &Util::IP2String)
      .Function("PathNormalize", &Util::PathNormalize)
      .Function("PrintBytes", &Util::PrintBytes)
      .Function("GetTime", &Util::GetTime)
      .Function("GetTimeString", &Util::GetTimeString)
      .Function("Time2Stamp", &Util::Time2Stamp)
      .Function("SceneName", &ActiveSceneName)
      .StaticProperty("DataPath", &Util::DataPath)
      .StaticProperty("DataZipPath", &Util::DataZipPath)
      .Function("ReadAllBytes", &ReadFile)
      .Function("CreateDir", &CreateFolder)
      .Function("md5", &Md5Hex)
      .Function("md5file", &Util::md5file)
      .Function("IsFileExist", &Util::IsFileExist)
      .Function("GetFileText", &Util::GetFileText)
      .Function("ReadAllText", &Util::ReadAllText)
      .Function("LoadData", &Util::LoadData)
      .Function("GetFileSize", &Util::GetFileSize)
      .Function("IsFileLocked", &Util::IsFileLocked)
      .Function("DeleteDir", &Util::DeleteDir)
      .Function("CopyDirectory", &Util::CopyDirectory)
      .Function("GetStreamingAssetUrl", &Util::GetStreamingAssetUrl)
      .Function("SetDeviceInformation", &Util::SetDeviceInformation)
      .Function("GetDeviceName", &Util::GetDeviceName)
      .Function("GetDeviceType", &Util::GetDeviceType)
      .Function("ClearMemory", &Util::ClearMemory)
      .Function("AddGMEasterEgg", &Util::AddGMEasterEgg)
      .StaticProperty("NetAvailable", &Util::NetAvailable)
      .StaticProperty("IsWifi", &Util::IsWifi)
      .Function("OpenUrl", &OpenUrl)
      .Function("ApplicationQuit", [] { Quit(); })
      .Function("Log", [](MaybeText text) { LogInfo(text.value_or("nil")); })
      .Function("LogWarning", [](MaybeText text) { LogWarning(text.value_or("nil")); })
      .Function("LogError", [](MaybeText text) { LogError(text.value_or("nil")); });
}

}  // namespace

void BindHost() {
  BindAppConst();
  BindManagers();
  BindScriptDrivenComponents();
  BindUtil();
  lua::Class<DebugTools, Component>("DebugTools")
      .Function("GetFps", &DebugTools::GetFps)
      .Variable("isShowTools", &DebugTools::isShowTools);
}

}  // namespace fenmo
