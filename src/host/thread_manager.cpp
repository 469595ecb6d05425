#include "host/thread_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace fenmo {

void ThreadManager::Init() {
  // One pool serves both kinds of work.
  int limit = WorkerLimit();
  LogInfo("线程:MaxWorkerThreads={0},MaxCompletionPortThreads={0}", limit);
  MaxWorkerThreads = MaxCompletionPortThreads = std::clamp(limit, Min, Max);
}

}  // namespace fenmo
