/*
 * Fills in the steps that HotUpdate leaves open, using a plain web request for the tag and the
 * chosen engine for the packages. FetchTag and then OnCompared write fetchFailed_, so it reflects
 * the latest of these steps, and a successful retry clears an earlier failure.
 */
#include "flows/script_driven_update.h"

#include "download/engine_choice.h"
#include "engine/core/log.h"
#include "host/app_const.h"
#include "host/resource_manager.h"

namespace fenmo {

RoutineOf<HotUpdate::Outcome> ScriptDrivenUpdate::OfferApplication(NewApplication application) {
  return AskToInstall(std::move(application), "检测到有新版本（{0}M），是否更新至最新版本？", "更新", false);
}

RoutineOf<HotUpdate::Outcome> ScriptDrivenUpdate::UpdateFrom(std::string hotresUrl) {
  LogInfo("hotresUpdateUrl {}", hotresUrl);
  // With the check off nothing is requested and fetchFailed_ stays false, which lets the owner
  // tell this GaveUp from one caused by a failed fetch.
  if (!AppConst::UpdateCheck) co_return Outcome::GaveUp;
  co_return co_await CheckHotRes();
}

RoutineOf<std::optional<std::string>> ScriptDrivenUpdate::FetchTag(std::string url) {
  WebRequest request(std::move(url));
  request.timeout = 20;
  co_await request;
  // Recorded here because CheckHotRes turns the missing tag into a plain GaveUp, which no longer
  // shows the cause.
  fetchFailed_ = request.Failed();
  if (!fetchFailed_) co_return request.Text();
  LogError("get version num = {0}", request.ErrorText());
  co_return std::nullopt;
}

void ScriptDrivenUpdate::OnCompared(const GetUpdateFilesTask& task) {
  fetchFailed_ = task.error.has_value();
  taskError_ = task.error;
  if (!task.error) LogInfo("task.totalSize {}", task.totalSize);
}

HotUpdate::Question ScriptDrivenUpdate::MobileDataQuestion(const std::string& megabytes) const {
  return {"本次版本大小" + megabytes + "MB，请更新后再进入游戏\n\n<size=30>您正使用移动流量</size>",
          "版本更新", "取消", "更新"};
}

RoutineOf<bool> ScriptDrivenUpdate::Download(FileEntities packages) {
  DownloadRun run{packages, packages, nullptr};
  DownloadOutcome outcome = co_await DownloadWithChosenEngine(std::move(run));
  co_return outcome.succeeded;
}

void ScriptDrivenUpdate::UnloadBundles() { RequireManager<ResourceManager>().Clear(); }

}  // namespace fenmo
