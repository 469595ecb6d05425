#include "engine/core/log.h"

#include <memory>
#include <mutex>
#include <vector>

#include "base/error.h"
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

}  // namespace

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
  WriteLog({LogType::Exception, error.what(), ours ? ours->Trace() : std::string_view()});
}

void AddLogListener(LogThreads threads, std::function<void(const LogLine&)> listener) {
  std::lock_guard lock(listenersLock);
  auto longer = listeners ? std::make_shared<Listeners>(*listeners) : std::make_shared<Listeners>();
  longer->push_back({threads, std::move(listener)});
  listeners = std::move(longer);
}

}  // namespace fenmo
