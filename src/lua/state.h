#pragma once

#include "base/bytes.h"
#include "engine/core/signal.h"
#include "lua/function.h"

namespace fenmo::lua {

// The interpreter, with the prelude run and every declared binding in place. At most one exists at a
// time, and it must not be destroyed while a script runs: see AfterScripts. Main thread only.
class State {
 public:
  // Gives the source of a script by its name, such as "Main.lua" or "Hall/View".
  using Loader = std::function<std::optional<Bytes>(const std::string& name)>;

  explicit State(Loader loader);
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State();

  // Null when there is none.
  static State* Current();

  // Opens a C module for `require`: one that the program is linked with, or else a shared library in
  // `folder` or on Lua's C path. Returns why it could not.
  std::optional<std::string> OpenModule(std::string_view name, const fs::path& folder);
  // Lets `require` open a linked module again after a script has cleared it from package.loaded.
  void PreloadModule(std::string_view name);
  void AddPackagePath(std::string_view pattern);

  // Both raise a ScriptError.
  Values DoFile(std::string_view name);
  Values DoString(std::string_view source, std::string_view chunkName);

  // By a dotted name from the globals. Not live when there is no such function.
  Function FindFunction(std::string_view name);
  // Calls the function of that dotted name, found as FindFunction finds it, and tells whether there was
  // one. It keeps no reference, which matters to a caller that looks the name up for every message.
  // Raises a ScriptError.
  template <class... Args>
  bool CallIfDefined(std::string_view name, Args&&... args) {
    StackScope scope;
    if (!PushFunction(scope, name)) return false;
    (lua::Push(scope.stack, std::forward<Args>(args)), ...);
    scope.Call();
    return true;
  }
  // The names of the globals, in no order.
  std::vector<std::string> GlobalNames();
  // The table of the bound class at exactly that path, or nil.
  Value FindClass(std::string_view path);

  void CollectGarbage();

  // Hears of each script that the loader gave and that does not compile, by its name.
  std::function<void(const std::string& name, const std::string& error)> onSyntaxError;

  // The beats that the looper gives the scripts, each with its step in seconds.
  Signal<double> onFrame;
  Signal<double> onLateFrame;
  Signal<double> onFixedStep;

  // For this folder.
  lua_State* MainThread() const { return thread_.get(); }
  uint64_t Serial() const { return serial_; }
  Function Prelude(const char* name);

 private:
  // Leaves the function at scope.First() and nothing above it, or else nothing there at all.
  bool PushFunction(const StackScope& scope, std::string_view name);
  void RunPrelude();
  void DefineClass(const ClassInfo& type);

  Loader loader_;
  uint64_t serial_;
  std::unique_ptr<lua_State, void (*)(lua_State*)> thread_;
};

// Why a script does not compile, as "fileName:line: what", or nothing when it does. It is loaded as the
// host loads a script, and not run. It needs no State, and may be called from any thread.
std::optional<std::string> CompileError(std::string_view source, std::string_view fileName);

}  // namespace fenmo::lua
