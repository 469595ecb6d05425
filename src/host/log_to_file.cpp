/*
 * Keeps one optional log file behind a mutex and adds timestamped lines to it. InitLogFile sets
 * the switch and opens the file; until then writes are dropped. Opening, writing and flushing go
 * through WithFile, which turns exceptions into log errors.
 */
#include "host/log_to_file.h"

#include <fmt/chrono.h>

#include <mutex>

#include "base/scope_exit.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace fenmo::LogToFile {
namespace {

std::mutex fileLock;
std::optional<File> file;
bool writeToFile = false;

// The report of a failure comes back here through the log hook, and must not fail in its turn.
thread_local bool reporting = false;

template <class Action>
void WithFile(std::string_view failurePrefix, Action action) {
  if (reporting) return;
  try {
    // Unwinding frees the lock before the handler logs, so the listeners that LogError reaches do
    // not run under it.
    std::lock_guard lock(fileLock);
    action();
  } catch (const std::exception& error) {
    reporting = true;
    ScopeExit done([] { reporting = false; });
    LogError("{}{}", failurePrefix, error.what());
  }
}

}  // namespace

void InitLogFile(bool bWrite) {
  WithFile("initLogFile errormsg:", [&] {
    writeToFile = bWrite;
    // An open file is kept, so a repeated call does not overwrite its lines; passing false stops
    // writes but leaves it open.
    if (!bWrite || file) return;
    fs::path folder = Platform().persistentDataPath / "Log";
    CreateFolder(folder);
    file.emplace(folder / "output_log.txt", File::Mode::Overwrite);
  });
}

void WriteLogToFile(std::string_view log, int logTag) {
  WithFile("writeLogToFile errormsg:", [&] {
    if (!writeToFile || !file) return;
    std::string tag = logTag > 0 ? fmt::format("[{}]", logTag) : "";
    const char* lineEnd = Platform().kind == PlatformKind::Windows ? "\r\n" : "\n";
    file->Write(
        fmt::format("{}{:%Y-%m-%d %H:%M:%S}: {}{}", tag, fmt::localtime(std::time(nullptr)), log, lineEnd));
  });
}

void WriteLogToFileFlush(std::string_view log, int logTag) {
  // Each call takes the lock for itself, as the mutex is not recursive; another thread's line may
  // fall between them and is flushed too.
  WriteLogToFile(log, logTag);
  FlushLog();
}

void FlushLog() {
  WithFile("FlushLog errormsg:", [] {
    if (file) file->FlushToDisk();
  });
}

void OnDestory() {
  std::lock_guard lock(fileLock);
  // Later writes find no file and are dropped, whatever writeToFile says.
  file.reset();
}

}  // namespace fenmo::LogToFile
