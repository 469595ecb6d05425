/*
 * Copies folder trees on a worker while a routine looks for the outcome once a frame.
 * FirstStartupLoadTask clears its target, awaits a CopyTask, logs the cause of a failure and keeps
 * a general text for the player.
 */
#include "update/copy_task.h"

#include <future>

#include "engine/core/log.h"
#include "host/app_const.h"
#include "host/thread_manager.h"
#include "host/util/files.h"

namespace fenmo {

Routine CopyTask::DoTask() {
  LogInfo("开始复制 from={},to={}", from.string(), to.string());
  auto failure = std::make_shared<std::promise<std::optional<std::string>>>();
  auto outcome = failure->get_future();
  // The job has its own copies of the paths and shares the promise, so it does not touch the task,
  // which may be dropped before the copy ends.
  ThreadManager::QueueUserWorkItem([failure, from = from, to = to] {
    try {
      Util::CopyDirectory(from, to);
      failure->set_value(std::nullopt);
    } catch (const std::exception& cause) {
      failure->set_value(cause.what());
    }
  });
  while (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
  error = outcome.get();
  finish = true;
}

FirstStartupLoadTask::FirstStartupLoadTask(fs::path source, fs::path target)
    : from(std::move(source)), to(std::move(target)) {
  LogInfo("FirstStartupLoadTask:from={},to={}", from.string(), to.string());
}

Routine FirstStartupLoadTask::DoTask() {
  if (!AppConst::UpdateMode) co_return;
  // Files left from an earlier copy would otherwise mix with the new ones.
  fs::remove_all(to);
  CopyTask copy(from, to);
  co_await copy;
  if (!copy.error) co_return;
  LogError("copy error : {}", *copy.error);
  error = "复制更新包失败，请退出重试";
}

}  // namespace fenmo
