#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/install.h"
#include "app/options.h"
#include "base/error.h"
#include "engine/assets/scenes.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/drawing.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "flows/game_manager.h"
#include "host/app_const.h"
#include "host/start_up_failure.h"
#include "update/abonormal.h"

namespace fenmo {
namespace {

std::atomic<bool> interrupted = false;
std::atomic<bool> errorWentUncaught = false;

void PrintLine(const LogLine& line) {
  const char* label = line.type == LogType::Info      ? ""
                      : line.type == LogType::Warning ? "warning: "
                                                      : "error: ";
  std::string text =
      fmt::format("{}{}\n{}{}", label, line.message, line.stackTrace, line.stackTrace.empty() ? "" : "\n");
  std::FILE* terminal = line.type == LogType::Info ? stdout : stderr;
  std::fwrite(text.data(), 1, text.size(), terminal);
  std::fflush(terminal);
  if (line.type == LogType::Exception) errorWentUncaught = true;
}

void HandleSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  for (int number : {SIGINT, SIGTERM}) {
    // The first asks for a normal quit; a second ends a game that is stuck in a script.
    std::signal(number, [](int received) {
      interrupted = true;
      std::signal(received, SIG_DFL);
    });
  }
}

// The desktop's libraries look for their servers' sockets in the user's runtime folder, and complain
// when there is none, as under a service manager or a bare login. A private one, with no sockets in it,
// tells them quietly that there is no server. Before any thread reads the environment.
void GiveRuntimeFolder(const fs::path& userFolder) {
  if (std::getenv("XDG_RUNTIME_DIR")) return;
  const fs::path folder = userFolder / "runtime";
  CreateFolder(folder);
  std::error_code ignored;
  fs::permissions(folder, fs::perms::owner_all, ignored);
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}

// Headless there is nobody to answer a dialog that the start-up waits on, so the scripts would never run.
void GiveUpUnanswerableStart() {
  if (GameManager::initialize) return;
  if (std::optional<std::string> question = Abonormal::OpenText()) {
    AbandonStartUp(Error(
        "the start-up waits for an answer to the dialog \"{}\", and headless nobody can give it", *question));
  }
}

// Counted frames that end before the scripts start have not tried the game, and a game's check must not
// pass it.
void FailUnstartedRun(int64_t frames) {
  if (GameManager::initialize || QuitStatus()) return;
  std::optional<std::string> question = Abonormal::OpenText();
  LogError("--frames {} ran out before the scripts started: the start was still {}", frames,
           question ? fmt::format("waiting for an answer to the dialog \"{}\"", *question) : StartUpStage());
  Quit(1);
}

void Play(const Options& options) {
  CreateFolder(options.platform.persistentDataPath);
  if (!options.platform.headless) GiveRuntimeFolder(options.platform.persistentDataPath);
  SetPlatform(options.platform);
  SetScreen(options.screen);
  Time::ForceStep(options.fixedStep);
  if (!options.platform.headless) OpenWindow(AppConst::AppName);
  LoadSceneNow(InstallEverything());

  while (!QuitStatus() && !interrupted && Time::FrameCount() != options.frames) {
    WaitForNextFrame();
    RunFrame();
    if (options.platform.headless) GiveUpUnanswerableStart();
    // A run of counted frames has nobody to read a failure that the window shows.
    if (options.frames && StatusWhenAsked()) Quit();
  }
  if (interrupted) Quit();
  if (Time::FrameCount() == options.frames) FailUnstartedRun(*options.frames);
  if (options.screenshot) WriteFile(*options.screenshot, CaptureScreen().EncodePng());
}

}  // namespace
}  // namespace fenmo

int main(int argc, char** argv) {
  using namespace fenmo;
  std::variant<Options, int> parsed = ParseCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const Options& options = std::get<Options>(parsed);

  HandleSignals();
  AddLogListener(LogThreads::All, PrintLine);
  if (!Guarded([&] { Play(options); })) Quit(1);
  ShutDownEngine();
  if (options.platform.headless && errorWentUncaught) Quit(1);
  return QuitStatus().value_or(0);
}
