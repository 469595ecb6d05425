#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <source_location>
#include <string_view>

// The engine log: one stream of lines from every thread, handed to whoever listens.
namespace fenmo {

// Exception marks an error that nothing handled.
enum class LogType { Info, Warning, Error, Assert, Exception };

struct LogLine {
  LogType type;
  std::string_view message;
  std::string_view stackTrace;
  // A count of the repeats of an error whose own line came before.
  bool countsRepeats = false;
};

void WriteLog(const LogLine& line);

inline void LogInfo(std::string_view text) { WriteLog({LogType::Info, text}); }
inline void LogWarning(std::string_view text) { WriteLog({LogType::Warning, text}); }
inline void LogError(std::string_view text) { WriteLog({LogType::Error, text}); }
// An error that comes again from the same place within a second of its last coming, as a failing hook
// does every frame, is counted rather than written: see ReportRepeatedErrors.
void LogException(const std::exception& error);
// An error line that may come at every call, as a failing load's does when a script repeats it each frame:
// counted like an exception while the same text keeps coming from the same `place`.
void LogRepeatableError(std::string_view text, std::source_location place = std::source_location::current());

// Writes one short line for each error that came again since its last line, at most once a second of the
// game's unscaled time, and forgets the errors that have stopped. The frame calls it; `all` also
// reports what the last second has counted, for the end of the run. Main thread only.
void ReportRepeatedErrors(bool all = false);

template <class First, class... Rest>
void LogInfo(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
  LogInfo(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                const Rest&... rest) {
  LogWarning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first,
              const Rest&... rest) {
  LogError(fmt::format(format, first, rest...));
}

// Runs code that the caller does not answer for (a hook, a listener, a job): an error is logged and the
// caller goes on. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    LogException(error);
    return false;
  }
}

enum class LogThreads { Main, All };

// The listener stays for good. It runs on the thread that logged, with no lock held.
void AddLogListener(LogThreads threads, std::function<void(const LogLine&)> listener);

}  // namespace fenmo
