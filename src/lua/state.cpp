#include "lua/state.h"

#include "base/embedded.h"
#include "base/strings.h"
#include "engine/core/log.h"
#include "lua/bind.h"
#include "lua/runtime.h"
#include "lua/script_routines.h"

extern "C" {
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_lpeg(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace fenmo {
EmbeddedFiles LuaPrelude();
}

namespace fenmo::lua {
namespace {

constexpr luaL_Reg linkedModules[] = {{"cjson", luaopen_cjson},
                                      {"cjson.safe", luaopen_cjson_safe},
                                      {"lpeg", luaopen_lpeg},
                                      {"socket.core", luaopen_socket_core}};

State* current = nullptr;
uint64_t statesMade = 0;

// The chunk names of the prelude's files begin with this.
constexpr std::string_view preludeSource = "=[prelude/";

std::optional<lua_Debug> FrameAt(lua_State* thread, int level) {
  lua_Debug frame;
  if (!lua_getstack(thread, level, &frame)) return std::nullopt;
  lua_getinfo(thread, "Sl", &frame);
  return frame;
}

bool IsPrelude(const lua_Debug& frame) { return std::string_view(frame.source).starts_with(preludeSource); }
bool IsScript(const lua_Debug& frame) { return *frame.what != 'C' && !IsPrelude(frame); }

// Pushes `message` with the traceback of `traced` from `level` on, kept to what a script's writer can
// act on: from the first of the script's frames, where the prelude raised the error above it, to the
// last, below which the host called in. Without a frame of a script, what is left is the host's alone: an
// error that came through the prelude, as for a script that the host runs and that does not load, has no
// traceback, and one of C frames alone has the whole of it. `placed` puts the first script frame's place
// before the message, as an error raised there would have it.
void PushTraceback(lua_State* thread, lua_State* traced, const char* message, int level, bool placed) {
  int first = -1, last = -1, end = level;
  bool preludeAbove = false;
  for (std::optional<lua_Debug> frame; (frame = FrameAt(traced, end)); ++end) {
    if (IsScript(*frame)) {
      if (first < 0) {
        first = end;
        if (placed)
          message = lua_pushfstring(thread, "%s:%d: %s", frame->short_src, frame->currentline, message);
      }
      last = end;
    } else if (first < 0 && IsPrelude(*frame)) {
      preludeAbove = true;
    }
  }
  if (first < 0 && preludeAbove) {
    lua_pushstring(thread, message);
    return;
  }
  luaL_traceback(thread, traced, message, first >= 0 && preludeAbove ? first : level);
  if (last < 0) return;
  // A line for each frame, so the frames below the last of the script's are the last lines.
  std::string_view text = lua_tostring(thread, -1);
  size_t cut = text.size();
  for (int below = end - 1 - last; below > 0 && cut != text.npos; --below) cut = text.rfind("\n\t", cut - 1);
  if (cut == text.npos || cut == text.size()) return;
  lua_pushlstring(thread, text.data(), cut);
  lua_replace(thread, -2);
}

// The text of the error at `index`, which may be any value.
const char* MessageAt(lua_State* thread, int index) {
  if (!lua_isstring(thread, index)) {
    lua_getglobal(thread, "tostring");
    lua_pushvalue(thread, index);
    lua_pcall(thread, 1, 1, 0);
    lua_replace(thread, index);
  }
  const char* message = lua_tostring(thread, index);
  return message ? message : "an error without a text";
}

// The message handler of every call, and of a routine's body. It has no error of its own to raise,
// whatever it is given.
int AddTraceback(lua_State* thread) {
  PushTraceback(thread, thread, MessageAt(thread, 1), 1, false);
  return 1;
}

// (coroutine, message, placed): the traceback of a routine's coroutine where it stopped.
int AddTracebackOf(lua_State* thread) {
  PushTraceback(thread, lua_tothread(thread, 1), MessageAt(thread, 2), 0, lua_toboolean(thread, 3));
  return 1;
}

// As the bound members' errors describe a value, as in "the number nan".
int DescribeValue(lua_State* thread) {
  std::string text = Stack(thread).Describe(1);
  lua_pushlstring(thread, text.data(), text.size());
  return 1;
}

template <class Target>
Callable PreludeService(const char* name, Target target) {
  return {name,
          Callable::Role::Function,
          {detail::MakeOverload(target, decltype(detail::SignatureOf(target))())}};
}

// Pushes a table of the dispatchers of `callables`, by name.
void PushCallables(Stack stack, const StringMap<Callable>& callables) {
  stack.PushTable();
  for (const auto& [name, callable] : callables) {
    PushDispatcher(stack.Thread(), callable);
    stack.SetMember(name.c_str());
  }
}

void PushMembers(Stack stack, const Members& members) {
  stack.PushTable();
  PushCallables(stack, members.functions);
  stack.SetMember("functions");
  PushCallables(stack, members.getters);
  stack.SetMember("getters");
  PushCallables(stack, members.setters);
  stack.SetMember("setters");
}

}  // namespace

State::State(Loader loader)
    : loader_(std::move(loader)), serial_(++statesMade), thread_(luaL_newstate(), lua_close) {
  if (current) throw Error("a Lua state exists already");
  if (!thread_) throw Error("there is no memory for a Lua state");
  current = this;
  try {
    // The scripts' search paths are the host's to set, whatever the environment names.
    lua_pushboolean(MainThread(), 1);
    lua_setfield(MainThread(), LUA_REGISTRYINDEX, "LUA_NOENV");
    luaL_openlibs(MainThread());
    RunPrelude();
    for (const ClassInfo& type : AllClasses()) DefineClass(type);
    Prelude("publish")();
  } catch (...) {
    current = nullptr;
    throw;
  }
}

State::~State() {
  current = nullptr;
  // Closing runs the scripts' finalizers.
  ScriptScope running;
  thread_.reset();
}

State* State::Current() { return current; }

// Each file of the prelude is given the same table, which starts with the host's services and ends up
// holding what the prelude offers in return.
void State::RunPrelude() {
  static const Callable services[] = {
      // The source, or nothing with why it cannot be read: the prelude places that at the script's line.
      PreludeService(
          "read",
          [](const std::string& name) -> std::pair<std::optional<Bytes>, std::optional<std::string>> {
            if (!current) return {};
            try {
              return {current->loader_(name), std::nullopt};
            } catch (const std::exception& error) {
              return {std::nullopt, error.what()};
            }
          }),
      PreludeService("print", [](std::string_view text) { LogInfo(text); }),
      PreludeService("cannotCompile",
                     [](const std::string& name, const std::string& error) {
                       if (current && current->onSyntaxError) current->onSyntaxError(name, error);
                     }),
      PreludeService("StartRoutine", &StartScriptRoutine),
      PreludeService("nearestName",
                     [](std::string_view name, const std::vector<std::string>& names) {
                       return NearestName(name, names);
                     }),
  };

  lua_State* thread = MainThread();
  lua_pushcfunction(thread, AddTraceback);
  lua_rawseti(thread, LUA_REGISTRYINDEX, tracebackSlot);

  lua_newtable(thread);
  lua_newtable(thread);
  lua_pushliteral(thread, "v");
  lua_setfield(thread, -2, "__mode");
  lua_setmetatable(thread, -2);
  lua_rawseti(thread, LUA_REGISTRYINDEX, boxesSlot);

  lua_newtable(thread);
  for (const Callable& service : services) {
    PushDispatcher(thread, service);
    lua_setfield(thread, -2, service.name.c_str());
  }
  // Plain C functions, since they read the stack itself.
  lua_pushcfunction(thread, AddTraceback);
  lua_setfield(thread, -2, "traceback");
  lua_pushcfunction(thread, AddTracebackOf);
  lua_setfield(thread, -2, "tracebackOf");
  lua_pushcfunction(thread, DescribeValue);
  lua_setfield(thread, -2, "describe");
  lua_pushlstring(thread, preludeSource.data(), preludeSource.size());
  lua_setfield(thread, -2, "preludeSource");
  lua_newtable(thread);
  for (const luaL_Reg& module : linkedModules) {
    lua_pushcfunction(thread, module.func);
    lua_setfield(thread, -2, module.name);
  }
  lua_setfield(thread, -2, "linkedModules");
  lua_rawseti(thread, LUA_REGISTRYINDEX, preludeSlot);

  for (const EmbeddedFile& file : LuaPrelude()) {
    StackScope scope;
    std::string chunkName = fmt::format("{}{}]", preludeSource, file.path);
    if (luaL_loadbuffer(thread, file.content.data(), file.content.size(), chunkName.c_str()) != 0) {
      throw Error(std::string(scope.stack.StringAt(scope.First())));
    }
    lua_rawgeti(thread, LUA_REGISTRYINDEX, preludeSlot);
    scope.Call();
  }
}

void State::DefineClass(const ClassInfo& type) {
  StackScope scope;
  Stack stack = scope.stack;
  PushPrelude(MainThread(), "defineClass");
  stack.PushString(type.path);
  type.base ? stack.PushString(type.base->path) : stack.PushNil();
  PushMembers(stack, type.ofClass);
  PushMembers(stack, type.ofInstance);
  stack.PushTable();
  for (const EnumNames::Entry& entry :
       type.values ? type.values->Entries() : std::vector<EnumNames::Entry>()) {
    stack.PushInteger(entry.value);
    stack.SetMember(std::string(entry.name).c_str());
  }
  scope.Call();

  lua_pushcfunction(MainThread(), FreeBox);
  stack.SetMember("__gc");
  lua_pushcfunction(MainThread(), DescribeBox);
  stack.SetMember("__tostring");
  lua_rawseti(MainThread(), LUA_REGISTRYINDEX, MetatableSlot(type));
}

Function State::Prelude(const char* name) {
  StackScope scope;
  PushPrelude(MainThread(), name);
  return {scope.stack, scope.First()};
}

std::optional<std::string> State::OpenModule(std::string_view name, const fs::path& folder) {
  return Prelude("openModule").Call<std::optional<std::string>>(name, folder);
}

void State::PreloadModule(std::string_view name) { Prelude("preloadModule")(name); }
void State::AddPackagePath(std::string_view pattern) { Prelude("addPackagePath")(pattern); }
Values State::DoFile(std::string_view name) { return Prelude("doFile").Call<Values>(name); }

Values State::DoString(std::string_view source, std::string_view chunkName) {
  return Prelude("doString").Call<Values>(source, chunkName);
}

// Plain tables are walked here, which is several times faster. Only a miss can involve a metamethod, and
// needs the protection of a call.
bool State::PushFunction(const StackScope& scope, std::string_view name) {
  lua_State* thread = MainThread();
  lua_pushvalue(thread, LUA_GLOBALSINDEX);
  for (std::string_view rest = name; lua_istable(thread, -1);) {
    size_t dot = rest.find('.');
    scope.stack.PushString(rest.substr(0, dot));
    lua_rawget(thread, -2);
    if (dot == rest.npos && lua_isfunction(thread, -1)) {
      lua_replace(thread, scope.First());
      lua_settop(thread, scope.First());
      return true;
    }
    if (dot == rest.npos) break;
    lua_replace(thread, -2);
    rest.remove_prefix(dot + 1);
  }
  lua_settop(thread, scope.First() - 1);
  // What the plain walk misses, such as a module behind a metatable.
  Function function = Prelude("findFunction").Call<Function>(name);
  if (!function) return false;
  function.Push(scope.stack);
  return true;
}

Function State::FindFunction(std::string_view name) {
  StackScope scope;
  return PushFunction(scope, name) ? Function(scope.stack, scope.First()) : Function();
}

std::vector<std::string> State::GlobalNames() {
  StackScope scope;
  lua_State* thread = MainThread();
  std::vector<std::string> names;
  lua_pushnil(thread);
  while (lua_next(thread, LUA_GLOBALSINDEX)) {
    size_t size = 0;
    if (lua_type(thread, -2) == LUA_TSTRING) names.emplace_back(lua_tolstring(thread, -2, &size), size);
    lua_pop(thread, 1);
  }
  return names;
}

Value State::FindClass(std::string_view path) { return Prelude("findClass").Call<Value>(path); }
void State::CollectGarbage() { Prelude("collectGarbage")(); }

std::optional<std::string> CompileError(std::string_view source, std::string_view fileName) {
  std::unique_ptr<lua_State, void (*)(lua_State*)> thread(luaL_newstate(), lua_close);
  if (!thread) throw Error("there is no memory for a Lua state");
  // Lua cuts a long chunk name short, so the chunk has none and the whole name goes in front of the
  // message, which then starts with ":line:".
  if (luaL_loadbuffer(thread.get(), source.data(), source.size(), "=") == 0) return std::nullopt;
  std::string_view message = lua_tostring(thread.get(), -1);
  return fmt::format("{}{}{}", fileName, message.starts_with(':') ? "" : ": ", message);
}

}  // namespace fenmo::lua
