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
  lua::Enum<DownloadType>(
      "Tarnwick.DownloadType",
      "The engine that fetches a module's packages; any other number counts as NewDownload.");

  lua::Table("Tarnwick.AppConst")
      .Doc(
          "The configuration of the process: built-in defaults, then config.txt, then the stored override "
          "(\"vusk_fenmo_evn_key\"), and at any time the scripts. A change is seen by every reader at once.")
      .Variable("BundleDataName", &AppConst::BundleDataName)
      .Doc("the combined resource file that the hot-resource download fetches")
      .Variable("LuaByteMode", &AppConst::LuaByteMode)
      .Doc("for the scripts; the host does not read it")
      .Variable("TimerInterval", &AppConst::TimerInterval)
      .Doc("the seconds between the TimerManager's ticks from its start")
      .Variable("binKey", &AppConst::binKey)
      .Doc("the text that opens every bundle's header")
      .Variable("EncryptExtName", &AppConst::EncryptExtName)
      .Doc("for the scripts; the host does not read it")
      .Variable("AppName", &AppConst::AppName)
      .Doc("the window's title")
      .Variable("LuaTempDir", &AppConst::LuaTempDir)
      .Doc("for the scripts; the host does not read it")
      .Variable("AssetDir", &AppConst::AssetDir)
      .Doc("the name of the bundle manifest, and of the data folder in update mode")
      .Variable("ZipDirName", &AppConst::ZipDirName)
      .Doc("the folder of DataZipPath")
      .Variable("ResRootDir", &AppConst::ResRootDir)
      .Doc("the server folder of the hot-update files")
      .Variable("HotresVersion", &AppConst::HotresVersion)
      .Doc("the installed file list's name")
      .Variable("HotresRemoteVersion", &AppConst::HotresRemoteVersion)
      .Doc("the server file list's name, as kept in the data folder")
      .Variable("InitFile", &AppConst::InitFile)
      .Doc("the list of the first-start copy")
      .Variable("InitLuaBundle", &AppConst::InitLuaBundle)
      .Doc("the Lua bundle opened first, which lists the others")
      .Variable("LuaBundleFile", &AppConst::LuaBundleFile)
      .Doc("the list of Lua bundles, in the first Lua bundle")
      .Variable("MemoryBundleFile", &AppConst::MemoryBundleFile)
      .Doc("for the scripts; the host does not read it")
      .Variable("HotresVersionNum", &AppConst::HotresVersionNum)
      .Doc("the installed update tag's name")
      .Variable("UpdateMode", &AppConst::UpdateMode)
      .Doc("from config.txt: use the writable data folder and the bundles, and run the update")
      .Variable("UpdateCheck", &AppConst::UpdateCheck)
      .Doc("from config.txt: show the stop notice and run the version check")
      .Variable("LuaBundleMode", &AppConst::LuaBundleMode)
      .Doc("from config.txt: read the scripts from Lua bundles rather than folders")
      .Variable("Visitor", &AppConst::Visitor)
      .Doc("from config.txt or the stored override, for the scripts; the host does not read it")
      .Variable("GM", &AppConst::GM)
      .Doc("from config.txt or the stored override, for the scripts; the host does not read it")
      .Variable("Demo", &AppConst::Demo)
      .Doc("silences the formatted log")
      .Variable("Language", &AppConst::Language)
      .Doc(
          "the number of the version check's language, 1 to 5, unless the encrypted stored setting "
          "\"login_language\" gives one; any other counts as 1")
      .Variable("IsLanguage", &AppConst::IsLanguage)
      .Doc("from config.txt, for the scripts; the host does not read it")
      .Variable("isReleaseEnvironment", &AppConst::isReleaseEnvironment)
      .Doc("outside it, a start-up failure is shown in the window")
      .Variable("ExcuteEnvironment", &AppConst::ExcuteEnvironment)
      .Doc("from config.txt, for the scripts; the host does not read it")
      .Variable("Environment", &AppConst::Environment)
      .Doc("\"PROD\" silences the formatted log and the per-file debug lines")
      .Variable("VersionFlag", &AppConst::VersionFlag)
      .Doc("with Version, makes AppVersion")
      .Variable("UpdateUrl", &AppConst::UpdateUrl)
      .Doc("the version service, for the version check")
      .Variable("CheckStopServerUrl", &AppConst::CheckStopServerUrl)
      .Doc("where the start-up asks for a stop notice")
      .Variable("ApkName", &AppConst::ApkName)
      .Doc("the installer's file name, for the scripts")
      .Variable("EnableInstallApk", &AppConst::EnableInstallApk)
      .Doc("lets an Android build install a new application rather than only tell of it")
      .Variable("Channel", &AppConst::Channel)
      .Doc("sent to the telemetry, and to the version service unless UpdateChannel is set")
      .Variable("UpdateChannel", &AppConst::UpdateChannel)
      .Doc("sent to the version service in place of Channel when it is not empty")
      .Variable("ChannelCode", &AppConst::ChannelCode)
      .Doc("from config.txt or the Android activity; decides the first-start copy on the PC build")
      .Variable("GameIp", &AppConst::GameIp)
      .Doc(
          "the game server's address, from config.txt or the stored override; the host connects to "
          "SocketAddress instead")
      .Variable("GamePort", &AppConst::GamePort)
      .Doc("the game server's port, beside GameIp; the host connects to SocketPort instead")
      .Variable("WebIp", &AppConst::WebIp)
      .Doc("the telemetry server's address")
      .Variable("WebPort", &AppConst::WebPort)
      .Doc("from config.txt or the stored override; the telemetry poster does not read it")
      .Variable("Version", &AppConst::Version)
      .Doc("with VersionFlag, makes AppVersion")
      .Variable("SocketPort", &AppConst::SocketPort)
      .Doc("the port that NetworkManager:SendConnect connects to; set by the scripts")
      .Variable("SocketAddress", &AppConst::SocketAddress)
      .Doc("the address that NetworkManager:SendConnect connects to; set by the scripts")
      .Variable("showAssertDialog", &AppConst::showAssertDialog)
      .Doc("shows every logged error and assertion in a dialog")
      .Variable("isDotBeforeLogin", &AppConst::isDotBeforeLogin)
      .Doc("with isGameDotEnable, start-up waits for telemetry point 1")
      .Variable("isGameDotEnable", &AppConst::isGameDotEnable)
      .Doc("switches the telemetry poster on")
      .Variable("clientIp", &AppConst::clientIp)
      .Doc("the client's address, as the version check last gave it")
      .Variable("dowloadRetryTimes", &AppConst::dowloadRetryTimes)
      .Doc("the sequential engine's retries of a package")
      .Variable("updateType", &AppConst::updateType)
      .Doc("for the scripts; the host does not read it")
      .Variable("ReferenceChannel", &AppConst::ReferenceChannel)
      .Doc("from config.txt, for the scripts; the host does not read it")
      .StaticProperty(
          "UseDownloadType", [] { return AppConst::UseDownloadType; },
          [](int any) { AppConst::UseDownloadType = DownloadType{any}; })
      .Doc("the package engine, set by the version check")
      .StaticProperty("FrameworkRoot", &AppConst::FrameworkRoot)
      .Doc("the application data folder followed by /Fenmo")
      .StaticProperty("AppVersion", &AppConst::AppVersion)
      .Doc("Version_VersionFlag: what the first-start copy stores and the version check sends");
}

void BindManagers() {
  lua::Class<Base, Component>("Base").Doc("The base of the host's managers and views.");
  lua::Class<Manager, Base>("Manager").Doc(
      "A manager of the facade, added to GameManager by the start-up. LuaHelper gives each one.");
  lua::Class<View, Base>("View").Doc("A component that the scripts drive.");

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
      .Doc("adds an absolute folder, such as /sdcard/Mods, to the script folders that require searches")
      .Method("DoFile", &LuaManager::DoFile)
      .Doc("runs a script from the script folders or the Lua bundles and returns its results")
      .Method("CallFunction", [](LuaManager& self, Name name) { self.CallFunction(name); })
      .Doc(
          "calls a global function, such as Game.Start, with no argument, one, a list or several; a missing "
          "one is logged, as an error when there is one argument, and skipped. With a list or several "
          "arguments it gives the results as a list, or nil when the function is missing")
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
      .Doc(
          "Plays the scripts' clips: music as type 0 and one effect at a time for each other type, with the "
          "volumes of the stored settings \"BgmVal\" and \"SoundVal\".")
      .Method("Start", &SoundManager::OnStart)
      .Doc("adds the music's source; the host calls it when the manager starts")
      .Method("AddSource", &SoundManager::AddSource)
      .Doc("gives a sound type its own source; an error when it has one already")
      .Method("PlayAudio", &SoundManager::PlayAudio)
      .Doc(
          "plays a clip as that type, cutting off what the type was playing; with wait, an effect that is "
          "playing this very clip goes on; its volume is the stored \"BgmVal\" (type 0) or \"SoundVal\", "
          "which is 0, silent, until a script stores it with Engine.StoredSettings.SetFloat")
      .Method("StopAudio", &SoundManager::StopAudio)
      .Doc("pauses (true) or resumes (false) the effects whose clip has that name")
      .Method("SetAudioValue", &SoundManager::SetAudioValue)
      .Doc("sets the music's volume (\"BgmVal\") or all effects' (any other name) for now; nothing is stored")
      .Method("UpdateAudioVal", &SoundManager::UpdateAudioVal)
      .Doc("gives the effects the stored volume")
      .Method("AudioIsTrue", &SoundManager::AudioIsTrue)
      .Doc("whether an effect holds a clip of that name, playing or not")
      .Method("DeleteAudio", &SoundManager::DeleteAudio)
      .Doc("takes the clip of that name off its effects")
      .Method("LoadAll", &SoundManager::LoadAll)
      .Doc("loads the audio data of every clip that is on a source")
      .Method("StopAll", &SoundManager::StopAll)
      .Doc("unloads the audio data of every clip that is on a source, and takes the clips off");

  lua::Class<ResourceManager, Manager>("Tarnwick.ResourceManager")
      .Doc(
          "Loads bundles by name with their dependencies, keeps them, and loads assets out of them. Bundles "
          "are for update mode: without it every asset load logs a line and gives nil.")
      .Method("InitStartUp", &ResourceManager::InitStartUp)
      .Doc("reads the bundle manifest in update mode; the start-up calls it before the scripts run")
      .Method("UpdateMainifest", &ResourceManager::UpdateMainifest)
      .Doc(
          "reads the bundle manifest again in update mode, from the data folder or else the packaged one; a "
          "failure is logged. The start-up calls it before Main.lua runs")
      .Method("Initialize", &ResourceManager::Initialize)
      .Doc("does nothing: the manifest needs no setting up")
      .Method("LoadAsset", &ResourceManager::LoadAsset)
      .Doc(
          "the asset of that name from the bundle of the folder path; nil, with a warning, when either is "
          "missing")
      .Method("LoadPrefab", &ResourceManager::LoadPrefab)
      .Doc(
          "LoadAsset, for a template; with isPrefab, from the template's own bundle, named after folder and "
          "name")
      .Method("LoadSprite", &ResourceManager::LoadSprite)
      .Method("LoadTexture", &ResourceManager::Load<Texture>)
      .Method("LoadAudioClip", &ResourceManager::Load<AudioClip>)
      .Method("LoadMaterial", &ResourceManager::Load<Material>)
      .Method("LoadVideoClip", &ResourceManager::Load<VideoClip>)
      .Method("LoadText", &ResourceManager::Load<TextAsset>)
      .Method("LoadAssetBundle", &ResourceManager::LoadAssetBundle)
      .Doc(
          "loads a bundle and its dependencies, or gives the loaded one; nil when there is none, with a "
          "warning that names the nearest bundle")
      .Method("GetAssetBundle", &ResourceManager::GetAssetBundle)
      .Doc("a bundle already loaded; never loads")
      .Method("AddResidentBundleName", &ResourceManager::AddResidentBundleName)
      .Doc("a mark for the scripts' own use; unloading ignores it")
      .Method("RemoveResidetBundleName", &ResourceManager::RemoveResidetBundleName)
      .Doc("takes the mark of AddResidentBundleName off; nil or an empty name is logged")
      .Method("UnLoad", &ResourceManager::UnLoad)
      .Doc("unloads the bundle, but keeps its assets that are in use")
      .Method("Clear", &ResourceManager::Clear)
      .Doc("unloads every bundle, but keeps their assets that are in use")
      .Method("ForceClear", &ResourceManager::ForceClear)
      .Doc("unloads every bundle and all of its assets");

  lua::Table("Tarnwick.ThreadManager")
      .Doc("The worker limits, as advice for scripts that size parallel work.")
      .Function("Init", &ThreadManager::Init)
      .Doc("sets both limits from the size of the worker pool, kept within 2 to 10; the start-up calls it")
      .StaticProperty("MaxWorkerThreads", [] { return ThreadManager::MaxWorkerThreads; })
      .StaticProperty("MaxCompletionPortThreads", [] { return ThreadManager::MaxCompletionPortThreads; });

  lua::Class<TimerInfo>("Tarnwick.TimerInfo")
      .Doc(
          "An entry of the TimerManager, ticked once each interval while it is neither stopped nor removed.");
  lua::Class<TimerManager, Manager>("Tarnwick.TimerManager")
      .Doc("Ticks its entries once a second from its start, or at the interval of StartTimer.")
      .Field("Interval", &TimerManager::interval)
      .Doc("the seconds between ticks")
      .Method("StartTimer", &TimerManager::StartTimer)
      .Doc("adds a schedule at that interval; the first tick comes at once")
      .Method("StopTimer", &TimerManager::StopTimer)
      .Doc("stops every schedule")
      .Method("AddTimerEvent", &TimerManager::AddTimerEvent)
      .Doc("adds an entry, unless it is in the list already")
      .Method("RemoveTimerEvent", &TimerManager::RemoveTimerEvent)
      .Doc("removes the entry at the end of the next tick; an entry not in the list is ignored")
      .Method("StopTimerEvent", &TimerManager::StopTimerEvent)
      .Doc("skips the entry, but keeps it")
      .Method("ResumeTimerEvent", &TimerManager::ResumeTimerEvent)
      .Doc("ticks a stopped entry again");

  lua::Class<GameObjectPool>("Tarnwick.GameObjectPool")
      .Doc(
          "Inactive copies of one template, last in, first out. It never grows, and a copy that it has "
          "handed out is the caller's until it is returned.")
      .New<std::string, SceneObject&, int, int, Transform*>()
      .Doc(
          "(name, template, copies made at once, size limit, parent of the waiting copies); a template "
          "object itself is refused")
      .Method("NextAvailableObject", &GameObjectPool::NextAvailableObject)
      .Doc("a copy, made active; nil, with a warning, when the pool is empty")
      .Method("ReturnObjectToPool", &GameObjectPool::ReturnObjectToPool)
      .Doc("takes a copy back, inactive; logs an error when the name is not the pool's")
      .Method("Clear", &GameObjectPool::Clear)
      .Doc("destroys the copies that are waiting");

  lua::Class<ObjectPoolManager, Manager>("Tarnwick.ObjectPoolManager")
      .Doc("The scripts' pools of inactive copies, by name.")
      .Method("CreatePool", &ObjectPoolManager::CreatePool)
      .Doc("takes the place of a pool of the same name")
      .Method("GetPool", &ObjectPoolManager::GetPool)
      .Doc("nil when there is none of that name")
      .Method("Get", &ObjectPoolManager::Get)
      .Doc("a copy from the named pool; nil and a logged line when there is no such pool or it is empty")
      .Method("Release", &ObjectPoolManager::Release)
      .Doc("returns a copy to the named pool; a missing pool is logged");
}

// A Lua string cannot be written to, so the bytes come back as a second result.
std::pair<bool, Bytes> Int32ToBytes(int value, Bytes data, std::optional<int> dataIndex) {
  bool written = Util::Int32ToBytes(value, data, dataIndex.value_or(0));
  return {written, std::move(data)};
}

void BindScriptDrivenComponents() {
  lua::Class<LuaBehaviour, View>("Tarnwick.LuaBehaviour")
      .Doc(
          "A view whose life, and whose controls' events, are handled by the Lua module that its template "
          "names: the module's Awake(object), Start() and OnDestroy() are called as the view is created, "
          "starts and is destroyed. A binding whose argument or control is missing does nothing.")
      .Method("AddClick", &LuaBehaviour::AddClick)
      .Doc("calls function(object) on a click, and adds a button where there is none")
      .Method("RemoveClick", &LuaBehaviour::RemoveClick)
      .Doc("removes all of the button's listeners, whoever added them")
      .Method("ClearClick", &LuaBehaviour::ClearClick)
      .Doc(
          "silences the bindings of AddClick, AddSliderListener, AddToggleListener and "
          "AddInputFieldEndEditorListener, for each object name the one bound last; destruction does it too")
      .Method("AddSliderListener", &LuaBehaviour::AddSliderListener)
      .Doc("calls function(slider) when the value changes")
      .Method("AddToggleListener", &LuaBehaviour::AddToggleListener)
      .Doc("calls function(toggle, isOn) when the toggle changes")
      .Method("AddInputFieldEndEditorListener", &LuaBehaviour::AddInputFieldEndEditorListener)
      .Doc("calls function(object, text) when editing ends")
      .Method("AddSliderChange", &LuaBehaviour::AddSliderChange)
      .Doc("calls function(object, value) when the slider's value changes")
      .Method("AddValueChange", &LuaBehaviour::AddValueChange)
      .Doc("calls function(object, normalized position) when a scroll view moves")
      .Method("ClearValueChange", &LuaBehaviour::ClearValueChange)
      .Doc("silences the bindings of AddSliderChange and AddValueChange, which destruction does not")
      .Method("OnTweenAnimCall", &LuaBehaviour::OnTweenAnimCall)
      .Doc("calls the module's OnTweenAnimCall(message)");

  lua::Class<PlexaEventListener, Component>("PlexaEventListener")
      .Doc(
          "Hands its object's hooks to the functions that a script assigns. On an active object Get creates "
          "it before onAwake can be set.")
      .Function("Get", &PlexaEventListener::Get)
      .Doc("the object's listener, added when it has none")
      .Field("onAwake", &PlexaEventListener::onAwake)
      .Doc("called with the object when it is created")
      .Field("onStart", &PlexaEventListener::onStart)
      .Doc("called with the object before its first frame")
      .Field("onUpdate", &PlexaEventListener::onUpdate)
      .Doc("called with the object every frame")
      .Field("onEnable", &PlexaEventListener::onEnable)
      .Doc("never called")
      .Field("onDestroy", &PlexaEventListener::onDestroy)
      .Doc("called when it is destroyed")
      .Field("onRectTransformDimensionsChange", &PlexaEventListener::onRectTransformDimensionsChange)
      .Doc("called when its rectangle changes size")
      .Field("onBeforeTransformParentChanged", &PlexaEventListener::onBeforeTransformParentChanged)
      .Doc("called before its object is given another parent")
      .Field("onTransformParentChanged", &PlexaEventListener::onTransformParentChanged)
      .Doc("called after its object has been given another parent")
      .Field("onDidApplyAnimationProperties", &PlexaEventListener::onDidApplyAnimationProperties)
      .Doc("called after an animator has changed its fields")
      .Field("onCanvasGroupChanged", &PlexaEventListener::onCanvasGroupChanged)
      .Doc("called when a canvas group on or above its object is enabled, disabled or changed")
      .Field("onCanvasHierarchyChanged", &PlexaEventListener::onCanvasHierarchyChanged)
      .Doc(
          "called when a canvas on or above its object is enabled or disabled, or begins or ceases to sort "
          "on its own");

  lua::Class<LuaSerialize>("LuaSerialize")
      .Doc("One named value that a template carries for the scripts.")
      .New<>()
      .Field("key", &LuaSerialize::key)
      .Field("stringValue", &LuaSerialize::stringValue)
      .Field("booleanValue", &LuaSerialize::booleanValue)
      .Field("numberValue", &LuaSerialize::numberValue)
      .Field("objectValue", &LuaSerialize::objectValue);

  lua::Class<SerializeListComp, Component>("SerializeListComp")
      .Doc("Carries values and references from a template to the scripts; the host never reads them.")
      .Field("luaSerializeList", &SerializeListComp::luaSerializeList)
      .Field("texList", &SerializeListComp::texList)
      .Field("goList", &SerializeListComp::goList)
      .Field("objList", &SerializeListComp::objList);
}

void BindUtil() {
  lua::Enum<DEVICE_NAME>("DEVICE_NAME", "The device's make, as the host records it at start-up.");
  lua::Enum<DEVICE_TYPE>("DEVICE_TYPE",
                         "The device's kind, as the host records it at start-up: always ANDROID.");

  lua::Table("Tarnwick.Util")
      .Doc("The host's shortcuts for scripts: see the utilities page for its families.")
      .Function("CallMethod", &Util::CallMethod<lua::Value>)
      .Doc(
          "(module, func, value): calls the function module.func, with the value when one is given, and "
          "gives its first result; a missing one is logged and gives nil; with func nil, the global function "
          "named module")
      .Function("CallMethod", &Util::CallMethod<lua::Value, const lua::Value&>)
      .Function("CallLuaMethod", &Util::CallLuaMethod)
      .Doc(
          "(module, func, log): calls module.func without arguments when it exists; a missing one is logged "
          "only when log is true")
      .Function("GetFunction", &Util::GetFunction)
      .Doc("the function at that dotted name, or nil; a missing one is logged only when the flag is true")
      .Function("GetLuaFuncion", &Util::GetLuaFuncion)
      .Doc("the function module.func, or nil, which is logged")
      .Function("BuildString", Pick<Name, MaybeText>(&Util::BuildString))
      .Doc("the pieces joined; the first alone when the last is nil")
      .Function("BuildString", Pick<Name, MaybeText, MaybeText>(&Util::BuildString))
      .Function("Int", &Util::Int)
      .Doc(
          "from a number (rounded, ties to even), the text of a whole number or a boolean; nil is 0; "
          "anything "
          "else, and a value beyond 32 bits, is an error")
      .Function("Long", &Util::Long)
      .Doc("Int, in 64 bits")
      .Function("Float", &Util::Float)
      .Doc(
          "from a number, a numeric text or a boolean, rounded to two decimals; nil is 0, and anything else "
          "is an error")
      .Function("Random", &RandomInt)
      .Doc(
          "(min, max): with whole numbers, from min up to but without max (min when they are equal); "
          "otherwise from min to max, both included")
      .Function("Random", &RandomFloat)
      .Function("Int32ToBytes", &Int32ToBytes)
      .Doc(
          "(value, bytes, index = 0): true and the bytes with the value written at index, lowest byte first; "
          "false and the bytes unchanged when four do not fit there")
      .Function("Uid", &Util::Uid)
      .Doc("what follows the last \"_\"; the whole text when there is none")
      .Function("ToByteUnit", &Util::ToByteUnit)
      .Doc("a size in bytes as whole kilobytes")
      .Function("ToByteUnitFormat", &Util::ToByteUnitFormat)
      .Doc("a size in bytes as megabytes with one decimal, at least \"0.1\"")
      .Function("FormatForMoney", &Util::FormatForMoney)
      .Doc("in groups of three digits, with the separator of the user's locale or else \",\"")
      .Function("CheckIsFormat", &Util::CheckIsFormat)
      .Doc(
          "(pattern, text): whether the Perl-style pattern matches anywhere in the text; false for nil or a "
          "blank text; an error for a bad pattern")
      .Function("CheckIsUrlFormat", &Util::CheckIsUrlFormat)
      .Doc("whether the text holds a web address, with or without http://; false for nil or a blank text")
      .Function("IP2String", &Util::IP2String)
      .Doc("the four bytes of an IPv4 address, lowest first, joined with \".\"")
      .Function("PathNormalize", &Util::PathNormalize)
      .Doc("back slashes made forward ones, then each \"//\" made \"/\", in one pass")
      .Function("PrintBytes", &Util::PrintBytes)
      .Doc("logs the prefix followed by the bytes in upper-case hexadecimal")
      .Function("GetTime", &Util::GetTime)
      .Doc("the milliseconds since 1970-01-01 00:00 UTC")
      .Function("GetTimeString", &Util::GetTimeString)
      .Doc("GetTime, as a text")
      .Function("Time2Stamp", &Util::Time2Stamp)
      .Doc("the Unix time of a local date and time, as os.date(\"*t\") gives it; an error beyond 32 bits")
      .Function("SceneName", &ActiveSceneName)
      .Doc("the name of the active scene")
      .StaticProperty("DataPath", &Util::DataPath)
      .Doc(
          "the folder of the bundles, Lua bundles and version files: written by the hot update in update "
          "mode, otherwise the packaged folder")
      .StaticProperty("DataZipPath", &Util::DataZipPath)
      .Doc("the folder where downloaded packages wait to be unpacked")
      .Function("ReadAllBytes", &ReadFile)
      .Doc("the whole file; an error when it cannot be read")
      .Function("CreateDir", &CreateFolder)
      .Doc("creates the folder with any missing parents")
      .Function("md5", &Md5Hex)
      .Doc("the MD5 of the text, as 32 lower-case hexadecimal digits")
      .Function("md5file", &Util::md5file)
      .Doc(
          "md5 of a file's bytes; an error (\"md5file() fail, error:\" and the cause) when it cannot be read")
      .Function("IsFileExist", &Util::IsFileExist)
      .Doc("false for nil or an empty path")
      .Function("GetFileText", &Util::GetFileText)
      .Doc("the whole file as text, repaired and without a byte-order mark; an error when it cannot be read")
      .Function("ReadAllText", &Util::ReadAllText)
      .Doc("GetFileText, or nil when there is no such file")
      .Function("LoadData", &Util::LoadData)
      .Doc("the bytes of the file at that path under DataPath, or nil when there is none")
      .Function("GetFileSize", &Util::GetFileSize)
      .Doc("its length in bytes; an error when there is no such file")
      .Function("IsFileLocked", &Util::IsFileLocked)
      .Doc(
          "whether another holder has locked the file; a file that does not exist counts as locked, and a "
          "folder is an error")
      .Function("DeleteDir", &Util::DeleteDir)
      .Doc("deletes the folder, which must be empty; a missing one is left alone")
      .Function("CopyDirectory", &Util::CopyDirectory)
      .Doc(
          "copies every file below the first folder to the same place below the second, overwriting and "
          "leaving out .meta files, with a line in the log for each; gives true, or raises an error")
      .Function("GetStreamingAssetUrl", &Util::GetStreamingAssetUrl)
      .Doc("the packaged data folder, followed by \"/\"")
      .Function("SetDeviceInformation", &Util::SetDeviceInformation)
      .Doc("records the device's make and kind; the host calls it at start-up, before Main.lua runs")
      .Function("GetDeviceName", &Util::GetDeviceName)
      .Doc("as SetDeviceInformation last recorded it: from start-up, XIAOMI on such a device, else OTHERS")
      .Function("GetDeviceType", &Util::GetDeviceType)
      .Doc("as SetDeviceInformation last recorded it: from start-up, ANDROID")
      .Function("ClearMemory", &Util::ClearMemory)
      .Doc("runs a full Lua collection, then has the open bundles let go of the assets that nothing holds")
      .Function("AddGMEasterEgg", &Util::AddGMEasterEgg)
      .Doc(
          "keeps the object across scenes and has it reveal the game master's button as soon as the hall has "
          "one; a second call adds nothing")
      .StaticProperty("NetAvailable", &Util::NetAvailable)
      .Doc("false only when there is no network")
      .StaticProperty("IsWifi", &Util::IsWifi)
      .Doc("whether the network is a local one rather than mobile data")
      .Function("OpenUrl", &OpenUrl)
      .Doc("hands the URL to the platform's opener; headless, it is only logged")
      .Function("ApplicationQuit", [] { Quit(); })
      .Doc("the application ends after this frame")
      .Function("Log", [](MaybeText text) { LogInfo(text.value_or("nil")); })
      .Doc("writes the text, or \"nil\" for nil, to the log")
      .Function("LogWarning", [](MaybeText text) { LogWarning(text.value_or("nil")); })
      .Doc("Log, as a warning")
      .Function("LogError", [](MaybeText text) { LogError(text.value_or("nil")); })
      .Doc("Log, as an error");
}

}  // namespace

void BindHost() {
  BindAppConst();
  BindManagers();
  BindScriptDrivenComponents();
  BindUtil();
  lua::Class<DebugTools, Component>("DebugTools")
      .Doc("Measures the frame rate, and shows it in the screen's corner while isShowTools is on.")
      .Function("GetFps", &DebugTools::GetFps)
      .Doc("the frames of the last whole second")
      .Variable("isShowTools", &DebugTools::isShowTools);
}

}  // namespace fenmo
