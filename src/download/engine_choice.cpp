#include "download/engine_choice.h"

#include "download/segmented_engine.h"
#include "download/sequential_engine.h"
#include "engine/core/log.h"
#include "host/app_const.h"
#include "net/web_post.h"

namespace fenmo {

RoutineOf<DownloadOutcome> DownloadWithChosenEngine(FileEntities missing, FileEntities all,
                                                    RangeEngine runRangeEngine) {
  DownloadOutcome outcome;
  std::shared_ptr<DownloadEngine> engine;
  if (AppConst::UseDownloadType == DownloadType::RangewayDownload) {
    engine = std::make_shared<DownloadFilesTask>(std::move(missing));
  } else if (AppConst::UseDownloadType == DownloadType::PlexaDownload) {
    engine = std::make_shared<PlexaDownloadFilesTask>(std::move(missing));
  } else {
    outcome.succeeded = co_await runRangeEngine(all);
    co_return outcome;
  }

  co_await *engine;
  for (const auto& failed : engine->failedList) {
    LogError("fail file : {}", failed->path);
    Util::GameDot(3);
  }
  outcome.succeeded = engine->failedList.empty();
  outcome.failedList = std::move(engine->failedList);
  co_return outcome;
}

}  // namespace fenmo
