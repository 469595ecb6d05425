#include "engine/core/log.h"

#include <memory>
#include <mutex>
#include <vector>

#include "base/error.h"
#include "engine/core/clock.h"
#include "engine/core/threads.h"

namespace fenmo {
namespace {

struct Listener {
  LogThreads threads;
  std::function<void(const LogLine&)> receive;
};

using Listeners = std::vector<Listener>;

// Replaced rather than changed, so that a line is delivered without holding the lock.
std::shared_ptr<const Listeners> listeners;
std::mutex listenersLock;

// An error of the main thread that is counted while it keeps coming.
struct Repeated {
  std::string message;
  // Where it came from: the traceback of an exception, the source line of any other error.
  std::string trace;
  double lastCame;
  double lastReported;
  int64_t count = 0;
};

// Few at a time: the errors of the last second.
std::vector<Repeated> repeatedErrors;

// A repeat within this many seconds belongs to the same run of an error; one after a longer pause starts
// a new run, which is written in full.
constexpr double repeatWindow = 1;

void ReportRepeats(Repeated& error, double now) {
  std::string text = fmt::format("{} (the same error {} more time{} in {:.1f} s)", error.message, error.count,
                                 error.count == 1 ? "" : "s", now - error.lastReported);
  error.count = 0;
  error.lastReported = now;
  // Last, because a listener may log an error in turn, which can move the entry.
  WriteLog({LogType::Error, text, {}, true});
}

// Counts the error when it is a repeat.
bool CountRepeat(std::string_view message, std::string_view trace) {
  if (!OnMainThread()) return false;
  double now = Time::Unscaled();
  for (Repeated& known : repeatedErrors) {
    if (known.message != message || known.trace != trace) continue;
    known.lastCame = now;
    ++known.count;
    return true;
  }
  repeatedErrors.push_back({std::string(message), std::string(trace), now, now});
  return false;
}

}  // namespace

void ReportRepeatedErrors(bool all) {
  double now = Time::Unscaled();
  // A line may be listened to by code that logs an error in turn, so the list is walked by index.
  for (size_t i = 0; i < repeatedErrors.size(); ++i) {
    Repeated& error = repeatedErrors[i];
    bool stopped = now - error.lastCame > repeatWindow + Time::slack;
    bool due = all || stopped || now - error.lastReported + Time::slack >= repeatWindow;
    if (error.count > 0 && due) ReportRepeats(error, now);
  }
  std::erase_if(repeatedErrors, [&](const Repeated& error) {
    return all || now - error.lastCame > repeatWindow + Time::slack;
  });
}

void WriteLog(const LogLine& line) {
  std::unique_lock lock(listenersLock);
  std::shared_ptr<const Listeners> current = listeners;
  lock.unlock();
  if (!current) return;
  for (const Listener& listener : *current) {
    if (listener.threads == LogThreads::All || OnMainThread()) listener.receive(line);
  }
}

void LogException(const std::exception& error) {
  const auto* ours = dynamic_cast<const Error*>(&error);
  std::string_view trace = ours ? ours->Trace() : std::string_view();
  if (!CountRepeat(error.what(), trace)) WriteLog({LogType::Exception, error.what(), trace});
}

void LogRepeatableError(std::string_view text, std::source_location place) {
  std::string where = fmt::format("{}:{}", place.file_name(), place.line());
  if (!CountRepeat(text, where)) WriteLog({LogType::Error, text});
}

void AddLogListener(LogThreads threads, std::function<void(const LogLine&)> listener) {
  std::lock_guard lock(listenersLock);
  auto longer = listeners ? std::make_shared<Listeners>(*listeners) : std::make_shared<Listeners>();
  longer->push_back({threads, std::move(listener)});
  listeners = std::move(longer);
}

}  // namespace fenmo
