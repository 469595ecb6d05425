/*
 * Takes a version offer to installed resources, or to a reason for stopping. Follow sends an offer
 * with a new application to OfferApplication and any other to UpdateFrom, and passes either result
 * through Conclude. CheckHotRes is the loop that an UpdateFrom override can await: it fetches the
 * tag, compares the lists, asks about the network and lets Install do the work. It reads its
 * address from UpdateManager on each pass, so Follow has to store the address before it calls
 * UpdateFrom.
 */
#include "flows/hot_update.h"

#include "download/verify_tasks.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "host/app_const.h"
#include "host/start_up_failure.h"
#include "host/util/data_paths.h"
#include "host/util/texts.h"
#include "net/web_post.h"
#include "update/abonormal.h"
#include "update/decompress_task.h"
#include "update/loading_stage.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

constexpr int installedPoint = 2;
constexpr int retryPoint = 3;

// The player is asked to retry, so a failure here is no uncaught error.
bool RecordBaseAsInstalled() {
  try {
    UpdateManager::Instance().Complete(0);
    return true;
  } catch (const std::exception& error) {
    LogError(error.what());
    return false;
  }
}

}  // namespace

VersionOffer HotUpdate::Accept(const VersionElement& element) {
  // The settings are stored first, so they stay changed even when ReadVersionOffer raises an
  // Error.
  ApplyVersionSettings(element);
  return ReadVersionOffer(element);
}

RoutineOf<HotUpdate::Outcome> HotUpdate::Follow(VersionOffer offer) {
  if (offer.newApplication) {
    LogInfo("apkurl {}", offer.newApplication->apkUrl);
    co_return Conclude(co_await OfferApplication(*offer.newApplication));
  }
  if (Platform().kind == PlatformKind::Android) {
    LogInfo("support ASTC_RGBA_8x8 : {}", Platform().supportsAstc ? "True" : "False");
  }
  UpdateManager::Instance().hotresUpdateUrl = offer.hotresUrl;
  co_return Conclude(co_await UpdateFrom(offer.hotresUrl));
}

HotUpdate::Outcome HotUpdate::Conclude(Outcome outcome) {
  outcome == Outcome::PlayerQuits ? Quit() : LoadingStage::CloseProgress();
  if (outcome == Outcome::Installed) Util::GameDot(installedPoint);
  return outcome;
}

RoutineOf<HotUpdate::Answer> HotUpdate::Ask(Question question, bool stay) {
  if (!question.title.empty()) {
    Abonormal::SetTitle(question.title);
    Abonormal::SetButtonName(question.cancel, question.confirm);
  }
  // The button callbacks share ownership of the answer, so a press that arrives after this routine
  // has ended still writes to live memory. The loop below looks at it once a frame.
  auto answer = std::make_shared<std::optional<Answer>>();
  auto give = [answer](Answer given) { return [answer, given] { *answer = given; }; };
  if (!Abonormal::Show(question.text, give(Answer::Confirm), give(Answer::Cancel), stay)) {
    LogWarning("the notice dialog cannot be shown: {}", question.text);
    Abonormal::Close();
    co_return Answer::NotShown;
  }
  while (!*answer) co_await NextFrame();
  co_return **answer;
}

HotUpdate::Outcome HotUpdate::OutcomeOfRefusal(Answer answer) {
  // Confirm would come out as GaveUp, so callers deal with it before they ask here.
  return answer == Answer::Cancel ? Outcome::PlayerQuits : Outcome::GaveUp;
}

RoutineOf<HotUpdate::Outcome> HotUpdate::AskToInstall(NewApplication application, const char* message,
                                                      const char* confirm, bool isStoreEdition) {
  // The message is a format string known only at run time, so a malformed placeholder throws
  // instead of failing to compile.
  Question question{fmt::format(fmt::runtime(message), Util::ToByteUnitFormat(application.size)), "版本更新",
                    application.mandatory ? "取消" : "跳过", confirm};
  if (Platform().network == Reachability::Mobile) question.text += "\n\n<size=30>您正使用移动流量</size>";

  const bool canInstallPackage = Platform().kind == PlatformKind::Android && AppConst::EnableInstallApk;
  const bool stay = !canInstallPackage;
  for (;;) {
    Answer answer = co_await Ask(question, stay);
    if (answer == Answer::Confirm && isStoreEdition) co_return Outcome::PlayerQuits;
    // With `stay` set, confirming changes nothing and the question is put again, until the answer
    // is Cancel or NotShown.
    bool isStillOpen = answer == Answer::Confirm && stay;
    if (!isStillOpen) co_return application.mandatory ? Outcome::PlayerQuits : Outcome::GaveUp;
  }
}

RoutineOf<HotUpdate::Outcome> HotUpdate::CheckHotRes() {
  for (;;) {
    const std::string url = UpdateManager::Instance().hotresUpdateUrl;
    EnterStartUpStage("fetching the update's tag");
    std::optional<std::string> tag = co_await FetchTag(UncachedUrl(url, AppConst::HotresVersionNum));
    if (!tag) co_return Outcome::GaveUp;

    EnterStartUpStage("fetching the update's file list and comparing it with what is installed");
    GetUpdateFilesTask task(url, Util::DataZipPath(), *tag);
    task.timeOut = ListTimeout();
    co_await task;
    // Called ahead of the error check, so that an override learns of a failed comparison too.
    OnCompared(task);
    if (task.error) co_return Outcome::GaveUp;
    if (!task.hasUpdate()) co_return Outcome::UpToDate;

    Answer answer = co_await AskToUseNetwork(task.totalSize);
    std::optional<std::string> failure;
    if (answer == Answer::Confirm) {
      failure = co_await Install(task);
      if (!failure) co_return Outcome::Installed;
    }
    // From here the game may yet start without these, as when a retry cannot fetch the tag.
    UpdateManager::Instance().Postpone(task.needUncompressFiles);
    // No failure text means that Install never ran, because a successful Install has already
    // returned. The answer was therefore Cancel or NotShown.
    if (!failure) co_return OutcomeOfRefusal(answer);

    Question retry{*failure};
    answer = co_await Ask(retry);
    if (answer != Answer::Confirm) co_return OutcomeOfRefusal(answer);
    Util::GameDot(retryPoint);
  }
}

RoutineOf<HotUpdate::Answer> HotUpdate::AskToUseNetwork(int64_t size) const {
  // Lan needs no question. None counts as NotShown, so CheckHotRes postpones the files and ends
  // with GaveUp.
  if (Platform().network == Reachability::Lan) co_return Answer::Confirm;
  if (Platform().network == Reachability::None) co_return Answer::NotShown;
  Question question = MobileDataQuestion(Util::ToByteUnitFormat(size));
  co_return co_await Ask(question);
}

RoutineOf<std::optional<std::string>> HotUpdate::Install(const GetUpdateFilesTask& task) {
  // With nothing to download, the packages are still verified and unzipped.
  if (!task.updateFiles.empty()) {
    EnterStartUpStage("downloading the update's packages");
    bool downloaded = co_await Download(task.updateFiles);
    if (!downloaded) {
      ForgetCachedList();
      co_return "网络不稳定，下载数据包失败，请重试？";
    }
  }

  LoadingStage::UpdateDecompress();
  EnterStartUpStage("verifying the update's packages");
  VerifyCompressFilesTask verification(task);
  co_await verification;
  if (!verification.verify) {
    ForgetCachedList();
    co_return "验证数据失败，请重新下载";
  }

  // Keep this order: the loading stage is detached, then the bundles are unloaded, and only then
  // are files unzipped.
  LoadingStage::DetachFromBundles();
  UnloadBundles();
  EnterStartUpStage("unzipping the update's packages");
  DecompressTask unzip(task);
  co_await unzip;
  // The short circuit keeps the base from being recorded as installed after a failed unzip. Both
  // failures lead to the same retry text.
  if (unzip.error || !RecordBaseAsInstalled()) co_return "更新异常，请重试";
  co_return std::nullopt;
}

}  // namespace fenmo
