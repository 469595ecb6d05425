/*
 * Starts a child process with posix_spawn and follows it to its end. The constructor sends both
 * output streams to one file in the object's own folder, and Output reads that file back. HasEnded
 * stores the exit status when waitpid reaps the child; Wait, Signal and WaitForOutput go by it, so
 * that no signal goes to an id that the system may have handed to another process.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "base/error.h"
#include "base/strings.h"

namespace fenmo {
namespace {

// The pointers lead into `texts`, which must outlive them.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size());
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  return pointers;
}

}  // namespace

fs::path BuiltProgram(std::string_view name) { return fs::path(FENMO_PROGRAMS) / name; }
fs::path SourcePath(std::string_view name) { return fs::path(FENMO_SOURCES) / name; }

Program::Program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 const fs::path& workingFolder, Inherit inherit) {
  std::vector<char*> argv = Pointers(arguments);
  argv.push_back(nullptr);
  // The given entries come first, so that a lookup which takes the first match, as getenv does,
  // finds them before an inherited one of the same name.
  std::vector<char*> envp = Pointers(environment);
  for (char** entry = environ; inherit == Inherit::All && *entry; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder_ / "output").c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  int failure = posix_spawnp(&id_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw Error("cannot start {}: {}", arguments[0], std::strerror(failure));
}

Program::~Program() {
  Signal(SIGKILL);
  Wait();
}

int Program::Wait() {
  HasEnded(true);
  return status_.value_or(-1);
}

void Program::Signal(int number) const {
  if (!status_) kill(id_, number);
}

std::string Program::Output() const { return ReadFile(folder_ / "output"); }

bool Program::WaitForOutput(std::string_view text) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!Contains(Output(), text) && !HasEnded(false) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Read once more, as the text may have been printed between the last look and the end of the
  // program.
  return Contains(Output(), text);
}

bool Program::HasEnded(bool block) {
  int raw = 0;
  // With WNOHANG, waitpid gives 0 while the child runs, and the status stays empty. A child ended
  // by SIGKILL, which is 9, gives 137.
  if (!status_ && TEMP_FAILURE_RETRY(waitpid(id_, &raw, block ? 0 : WNOHANG)) == id_) {
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return status_.has_value();
}

}  // namespace fenmo
