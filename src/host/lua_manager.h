#pragma once

#include "host/base.h"
#include "host/lua_loader.h"
#include "lua/looper.h"
#include "lua/state.h"

namespace fenmo {

// Owns the Lua state: builds it when created, runs "Main.lua" at InitStart, and calls the scripts'
// functions by their dotted names. A failing function raises a ScriptError; without a state every call
// is skipped. Main thread only.
class LuaManager final : public Manager {
 public:
  static constexpr const char* registryName = ManagerName::Lua;

  void InitStart();

  bool IsLuaBundle(std::string_view name) const { return loader && loader->ContainsBundle(name); }
  void AddSearchPath(const fs::path& path);
  lua::Values DoFile(std::string_view filename);

  lua::Function GetFunction(std::string_view funcName) { return GetLuaFunction(funcName, true); }
  lua::Function GetLuaFunction(std::string_view funcName, bool beLogMiss);
  // GetLuaFunction(funcName, beLogMiss)(args...) without a reference to keep, for a caller that names
  // the function once a message.
  template <class... Args>
  void CallIfDefined(std::string_view funcName, bool beLogMiss, Args&&... args) {
    if (lua && !lua->CallIfDefined(funcName, std::forward<Args>(args)...) && beLogMiss) LogMissing(funcName);
  }

  template <class Result = void>
  Result CallFunction(std::string_view funcName) {
    return GetFunction(funcName).Call<Result>();
  }

  template <class Result = void, class Value>
  Result CallFunction(std::string_view funcName, Value&& value) {
    return Expected("CallFunction", funcName).Call<Result>(value);
  }

  template <class First, class Second>
  void CallFunctionNoRet(std::string_view funcName, First&& first, Second&& second) {
    Expected("CallFunctionNoRet", funcName)(first, second);
  }

  // All of the results; nothing when the function is missing.
  std::optional<std::vector<lua::Value>> CallFunctionWithList(std::string_view funcName,
                                                              std::vector<lua::Value> args);

  void LuaGC();

  // When a script asks, these take effect once the outermost script call has returned.
  void ReloadAll();
  void Close();
  // ReloadAll at the next drain of the job queue.
  void ReloadAllCor();

  void OnCreate() override;
  void OnSceneLoaded(int level) override { OnLevelLoaded(level); }

  // Main.lua ran but left no function Main to call: a fault of the script, whatever the settings say.
  class NoMain final : public Error {
    using Error::Error;
  };

 private:
  void Init();
  void OpenModules();
  void InitLuaBundle();
  void StartMain();
  // Why the scripts cannot start without Main, and the remedy.
  std::string NoMainText();
  void StartLooper();
  void OnLevelLoaded(int level);
  void ResetLua();
  void Dispose();

  static void LogMissing(std::string_view funcName);
  // Logs an error in the name of `operation` when the function is missing.
  lua::Function Expected(std::string_view operation, std::string_view funcName);

  // The state goes first: its finalizers may still load scripts.
  std::unique_ptr<LuaLoader> loader;
  std::unique_ptr<lua::State> lua;
  Handle<lua::Looper> loop;
  lua::Function levelLoaded;
};

}  // namespace fenmo
