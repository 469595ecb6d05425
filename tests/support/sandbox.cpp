/*
 * Runs the engine inside the test's process on a throwaway folder, and lets the test drive it
 * frame by frame. The constructor makes the folders and begins to record the log; StartHost goes
 * through BeginHost, which goes through StartEngine when that has not happened yet. The recorded
 * lines are globals behind one lock, since the listener is registered for the log of all threads.
 * Stop ends the engine, and the destructor calls it as well.
 */
#include "support/sandbox.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "app/install.h"
#include "base/error.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/frame.h"
#include "flows/game_manager.h"
#include "lua/looper.h"
#include "lua/script_routines.h"

namespace fenmo {
namespace {

// Stays true after the sandbox is gone, so a second one in the same process raises an error even
// when the first has been destroyed.
bool used = false;

std::mutex logLock;
std::string everyLine;
std::string errorLines;

// The shutdown step owns the state, so it lasts until the engine shuts down. The object with the
// looper is kept across scenes, as routines would otherwise lose their runner at a scene change.
void StartBareState() {
  auto* state = new lua::State([](const std::string&) { return std::nullopt; });
  AddShutdownStep([state] { delete state; });
  SceneObject& runner = SceneObject::Create("Scripts");
  runner.KeepAcrossScenes();
  lua::SetRoutineRunner(runner.AddComponent<lua::Looper>());
}

void RecordLine(const LogLine& line) {
  std::lock_guard lock(logLock);
  everyLine.append(line.message) += '\n';
  // Types other than Info and Warning count as errors.
  if (line.type == LogType::Info || line.type == LogType::Warning) return;
  errorLines.append(line.message) += '\n';
  if (Sandbox::echoErrors) fmt::print(stderr, "logged: {}\n", line.message);
}

}  // namespace

// insert leaves a key alone that is already there, so an entry of `changes` wins over the default
// below it.
std::string ConfigText(StringMap<std::string> changes) {
  // Nothing listens on port 1.
  changes.insert({{"Channel", "Test"},
                  {"ChannelCode", "QB0RN20000"},
                  {"LuaBundleMode", "false"},
                  {"UpdateMode", "false"},
                  {"UpdateCheck", "false"},
                  {"UpdateUrl", "http://127.0.0.1:1/"},
                  {"CheckStopServerUrl", "http://127.0.0.1:1/"},
                  {"GM", "false"},
                  {"Visitor", "true"},
                  {"Environment", "TEST"},
                  {"VersionFlag", "TEST"},
                  {"ExcuteEnvironment", "DEFAULT"},
                  {"isReleaseEnvironment", "false"},
                  {"isGameDotEnable", "false"},
                  {"GameIp", "127.0.0.1"},
                  {"GamePort", "1"},
                  {"WebIp", "127.0.0.1"},
                  {"WebPort", "1"}});
  std::string text;
  // The first entry opens the brace and later ones begin with a comma, so none trails.
  for (const auto& [key, value] : changes)
    text += fmt::format("{}\n  {}: {}", text.empty() ? "{" : ",", QuoteJson(key), QuoteJson(value));
  return text + "\n}\n";
}

Sandbox::Sandbox() {
  platform = {folder_ / "app", folder_ / "user"};
  if (std::exchange(used, true)) throw Error("one sandbox for each process: use ctest or --gtest_filter");
  CreateFolder(platform.StreamingAssetsPath());
  CreateFolder(platform.persistentDataPath);
  AddLogListener(LogThreads::All, RecordLine);
}

Sandbox::~Sandbox() { Stop(); }

void Sandbox::PutAppFile(const fs::path& name, ByteView content) const {
  PutFile(platform.applicationDataPath / name, content);
}

void Sandbox::StartEngine() {
  SetPlatform(platform);
  Time::ForceStep(0.02);
  firstScene_ = InstallEverything();
}

void Sandbox::PutConfig() const { PutAppFile("StreamingAssets/config.txt", ConfigText(config)); }

void Sandbox::BeginHost() {
  if (!FileExists(platform.StreamingAssetsPath() / "config.txt")) PutConfig();
  // An empty name means that the engine has not been started; a test may have called StartEngine
  // itself.
  if (firstScene_.empty()) StartEngine();
  LoadSceneNow(firstScene_);
}

void Sandbox::StartHost(std::string_view mainLua) {
  PutAppFile("Fenmo/Lua/Main.lua", mainLua);
  BeginHost();
  // Quitting ends the wait as well, so a script that fails at the start is reported at once, with
  // the log, rather than after a minute.
  bool settled = RunUntil([] { return GameManager::initialize || QuitStatus(); });
  if (!settled || !GameManager::initialize) throw Error("the scripts did not start:\n{}", Log());
}

void Sandbox::Stop() { ShutDownEngine(); }

SceneObject& Sandbox::Spawn(std::string_view templateJson, Transform* parent) {
  AssetFile file(Bundle::Builtin(), "Test.template.json", Bytes(templateJson));
  return Instantiate(Template::Load(file)->Root(), parent);
}

std::string Sandbox::Lua(std::string_view source) {
  if (!lua::State::Current()) StartBareState();
  lua::ScriptScope running;
  lua::State& state = *lua::State::Current();
  std::string text;
  const char* separator = "";
  // The separator is empty for the first result and ", " from then on: `return 1, nil` gives "1,
  // nil", through Lua's own tostring.
  for (const lua::Value& result : state.DoString(source, "test").items) {
    text += std::exchange(separator, ", ") + state.FindFunction("tostring").Call<std::string>(result);
  }
  return text;
}

std::string Sandbox::LuaError(std::string_view source) {
  try {
    Lua(source);
  } catch (const lua::ScriptError& error) {
    return error.what();
  }
  return "(no error)";
}

void Sandbox::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

bool Sandbox::RunUntil(const std::function<bool()>& condition) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    // The deadline is looked at between frames, so one frame that hangs is not cut off.
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunFrame();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

std::string Sandbox::Log() {
  std::lock_guard lock(logLock);
  return everyLine;
}

void Sandbox::ForgetLog() {
  std::lock_guard lock(logLock);
  everyLine.clear();
  errorLines.clear();
}

std::string Sandbox::TakeErrors() {
  std::lock_guard lock(logLock);
  return std::exchange(errorLines, {});
}

}  // namespace fenmo
