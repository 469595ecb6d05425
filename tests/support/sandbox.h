#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "base/strings.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "support/temp_folder.h"

namespace fenmo {

// The text of a complete "config.txt", without updates or telemetry unless `changes` says otherwise.
std::string ConfigText(StringMap<std::string> changes = {});

// The program, headless, in this process, on a throwaway application folder. The engine's state is
// process-wide, so a process has one sandbox in its life: run tests through ctest, or one at a time
// with --gtest_filter.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();

  // May be changed until the engine starts.
  PlatformFacts platform;

  // A file of the application, such as "Builtin/Arts/dot.png".
  void PutAppFile(const fs::path& name, ByteView content) const;

  // Installs everything but loads no scene. Frames are a forced 0.02 s.
  void StartEngine();
  // Goes over a complete configuration without updates or telemetry, until the host starts.
  StringMap<std::string> config;
  // Writes `config` as "config.txt".
  void PutConfig() const;
  // Starts the engine and loads the first scene, as the program does, with `config` unless the test has
  // put a "config.txt" of its own. No frame has run yet.
  void BeginHost();
  // BeginHost with this "Main.lua", and then frames until the scripts have started.
  void StartHost(std::string_view mainLua = "function Main() end");

  // Does the shutdown now rather than with the sandbox.
  void Stop();

  // A new copy of the template that this JSON describes; assets are found in "Builtin".
  SceneObject& Spawn(std::string_view templateJson, Transform* parent = nullptr);

  // Runs a chunk and gives its results as text, separated by ", "; a script error is raised. Without the
  // host's state it makes a bare one, with its looper.
  static std::string Lua(std::string_view source);
  // The text of the error that the chunk raises.
  static std::string LuaError(std::string_view source);

  static void RunFrames(int count = 1);
  // Runs frames, leaving other threads time to work, until the condition holds. False after a minute.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition);

  // Every line logged so far, each ending in a line feed.
  static std::string Log();
  // The error lines since the last call. They go to the terminal as they come, too.
  static std::string TakeErrors();
  static void ForgetLog();

  static inline std::atomic<bool> echoErrors = true;

 private:
  TempFolder folder_;
  std::string firstScene_;
};

}  // namespace fenmo
