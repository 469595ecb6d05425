#include "host/lua_manager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/threads.h"
#include "host/log.h"
#include "host/lua_const.h"
#include "host/util/data_paths.h"
#include "lua/script_routines.h"

namespace fenmo {

void LuaManager::OnCreate() { Init(); }

void LuaManager::Init() {
  // Checked first, so that a stray second manager does not take the first one's loader.
  if (lua::State::Current()) throw Error("there is a LuaManager already");
  loader = std::make_unique<LuaLoader>();
  lua = std::make_unique<lua::State>([](const std::string& name) {
    LuaFileUtils& files = LuaFileUtils::Instance();
    std::optional<Bytes> source = files.ReadFile(name);
    // A bundle that holds the script but cannot read it back has said why; "not among the scripts" would
    // be false.
    if (!source && files.HasFile(name))
      throw Error("cannot open {}{}: its Lua bundle holds it, but cannot read it", name,
                  name.ends_with(".lua") ? "" : ".lua");
    return source;
  });
  lua->onSyntaxError = [](const std::string& name, const std::string& error) {
    LuaFileUtils::Instance().OnSyntaxError(name, error);
  };
  OpenModules();
  lua::SetRoutineRunner(*this);
  if (AppConst::UpdateMode) {
    AddSearchPath(Util::DataPath());
  } else {
    AddSearchPath(LuaConst::luaDir());
    AddSearchPath(LuaConst::libraryDir());
  }
}

void LuaManager::OpenModules() {
  fs::path nativeFolder = Platform().applicationDataPath / "Native";
  // Most games lack the same optional modules for the same reason, which one line says for them all.
  std::vector<std::pair<std::string, std::vector<std::string_view>>> missing;
  for (std::string_view name :
       {"pb", "sproto.core", "protobuf_c", "lpeg", "bit", "socket.core", "cjson", "cjson.safe"}) {
    if (std::optional<std::string> problem = lua->OpenModule(name, nativeFolder)) {
      auto same = std::ranges::find(missing, *problem, &decltype(missing)::value_type::first);
      if (same == missing.end()) same = missing.insert(same, {*problem, {}});
      same->second.push_back(name);
    }
  }
  for (const auto& [problem, names] : missing) {
    LogInfo("going on without the Lua module{} {}: {}", names.size() > 1 ? "s" : "",
            fmt::format("{}", fmt::join(names, ", ")), problem);
  }
  LuaConst::openLuaSocket = true;
  lua->PreloadModule("socket.core");
}

void LuaManager::AddSearchPath(const fs::path& path) {
  if (!path.is_absolute()) throw Error("a search folder must be an absolute path, not \"{}\"", path.string());
  std::string pattern = path / "?.lua";
  if (!lua || std::ranges::count(loader->searchPaths, pattern) > 0) return;
  loader->searchPaths.push_back(pattern);
  lua->AddPackagePath(pattern);
}

void LuaManager::InitStart() {
  if (!lua) return;
  // A reload that Main asks for waits until the start is complete.
  lua::ScriptScope starting;
  InitLuaBundle();
  StartMain();
  StartLooper();
}

void LuaManager::InitLuaBundle() {
  loader->beZip = loader->beZip && FolderExists(Util::DataPath());
  if (!loader->beZip) return;
  Handle<Bundle> first = loader->LoadLuaBundle(AppConst::InitLuaBundle);
  Handle<TextAsset> list = first ? first->Load<TextAsset>(AppConst::LuaBundleFile) : nullptr;
  if (!list) return;
  std::string names = ReplaceAll(list->Text(), "\r\n", "\n");
  for (std::string_view name : Split(names, "\n", EmptyPieces::Drop))
    loader->LoadLuaBundle(std::string(name));
}

void LuaManager::StartMain() {
  try {
    lua->DoFile("Main.lua");
  } catch (const lua::ScriptError&) {
    // Said here, where the loader can tell where it looked, and without the loader's own traceback.
    if (!loader->HasFile("Main.lua")) {
      // Without its bundle nothing is known of the scripts, which may well hold it.
      bool isKnown = !loader->beZip || loader->ContainsBundle(AppConst::InitLuaBundle);
      throw Error("cannot open Main.lua: {}{}", isKnown ? "it is not among the application's scripts; " : "",
                  loader->WhereTopLevelScriptsAre());
    }
    throw;
  }
  levelLoaded = GetFunction("OnLevelWasLoaded");
  lua::Function main = GetLuaFunction("Main", false);
  if (!main) throw NoMain(NoMainText());
  main();
}

std::string LuaManager::NoMainText() {
  std::string text = "Main.lua defines no global function Main, which the host calls to start the scripts";
  for (const std::string& name : lua->GlobalNames()) {
    if (name != "Main" && ToLower(name) == "main") {
      return fmt::format("{}; it defines \"{}\" instead: names differ in case, so rename it Main", text,
                         name);
    }
  }
  return text + ": define it there";
}

void LuaManager::StartLooper() {
  if (!loop && IsLive()) loop = Owner().AddComponent<lua::Looper>();
}

void LuaManager::OnLevelLoaded(int level) { levelLoaded(level); }

lua::Values LuaManager::DoFile(std::string_view filename) {
  return lua ? lua->DoFile(filename) : lua::Values();
}

lua::Function LuaManager::GetLuaFunction(std::string_view funcName, bool beLogMiss) {
  if (!lua) return nullptr;
  lua::Function function = lua->FindFunction(funcName);
  if (!function && beLogMiss) LogMissing(funcName);
  return function;
}

void LuaManager::LogMissing(std::string_view funcName) {
  LogInfo("no script defines the function {}", funcName);
}

lua::Function LuaManager::Expected(std::string_view operation, std::string_view funcName) {
  lua::Function function = GetLuaFunction(funcName, false);
  if (!function && lua) LogError("LuaManager {} func is null funcName = {}", operation, funcName);
  return function;
}

std::optional<std::vector<lua::Value>> LuaManager::CallFunctionWithList(std::string_view funcName,
                                                                        std::vector<lua::Value> args) {
  lua::Function function = GetFunction(funcName);
  if (!function) return std::nullopt;
  return function.Call<lua::Values>(lua::Values{std::move(args)}).items;
}

void LuaManager::LuaGC() {
  if (lua) lua->CollectGarbage();
}

void LuaManager::ReloadAll() {
  lua::AfterScripts([self = Handle(*this)] {
    if (self) self->ResetLua();
  });
}

void LuaManager::ReloadAllCor() {
  try {
    PostToMainThread([self = Handle(*this)] {
      if (self) self->ResetLua();
    });
  } catch (const std::exception& error) {
    LOG::Error(error.what());
  }
}

void LuaManager::Close() {
  // Held strongly: this is also how a manager that is being destroyed lets go of its state.
  lua::AfterScripts([self = std::static_pointer_cast<LuaManager>(shared_from_this())] { self->Dispose(); });
}

void LuaManager::ResetLua() {
  lua::ScriptScope resetting;
  Dispose();
  Init();
  InitStart();
}

void LuaManager::Dispose() {
  // A reload that a finalizer asks for must not find the manager half taken apart.
  lua::ScriptScope disposing;
  if (loop) DestroyImmediate(*loop);
  StopRoutines();
  lua.reset();
  loader.reset();
}

}  // namespace fenmo
