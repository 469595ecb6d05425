/*
 * Turns the configured download type into a function that runs a whole download and gives its
 * outcome. The sequential and the segmented engine share one template, which awaits the engine and
 * then logs and counts its failures. The range engine supplies a function of its own and is also
 * the fallback.
 */
#include "download/engine_choice.h"

#include <map>

#include "download/hot_res_downloader.h"
#include "download/segmented_engine.h"
#include "download/sequential_engine.h"
#include "engine/core/log.h"
#include "host/app_const.h"
#include "net/web_post.h"

namespace fenmo {
namespace {

// The sequential and the segmented engine, which share DownloadEngine.
template <class Engine>
RoutineOf<DownloadOutcome> RunDownloadEngine(DownloadRun run) {
  auto engine = std::make_shared<Engine>(std::move(run.missing));
  co_await *engine;
  for (const auto& failed : engine->failedList) {
    LogError("fail file : {}", failed->path);
    Util::GameDot(3);
  }
  // Braced initialisers are evaluated left to right, so empty() is read before the list is moved
  // away.
  co_return DownloadOutcome{engine->failedList.empty(), std::move(engine->failedList)};
}

const std::map<DownloadType, PackageEngine> engines = {
    {DownloadType::NewDownload, HotResDownloader::RunAsEngine},
    {DownloadType::PlexaDownload, RunDownloadEngine<PlexaDownloadFilesTask>},
    {DownloadType::RangewayDownload, RunDownloadEngine<DownloadFilesTask>},
};

}  // namespace

PackageEngine ChosenEngine() {
  auto found = engines.find(AppConst::UseDownloadType);
  return found == engines.end() ? HotResDownloader::RunAsEngine : found->second;
}

}  // namespace fenmo
