// Older lines here keep their log channels (see "Two log channels" in docs/architecture.md); a new line
// follows the rule there.

#include "flows/check_game_version.h"

#include "base/numbers.h"
#include "base/scope_exit.h"
#include "crypto/crypto_prefs.h"
#include "download/hot_res_downloader.h"
#include "download/plexa_download_comp.h"
#include "flows/app_main.h"
#include "host/log.h"
#include "host/lua_const.h"
#include "host/resource_manager.h"
#include "host/start_up_failure.h"
#include "update/loading_stage.h"

namespace fenmo {
namespace {

constexpr std::array mobileDataMessages = {
    "本次版本大小{0}MB,请更新后再进入游戏\n\n<size=30>您正使用移动流量</size>",
    "This version is {0}MB in size. Please update the game before entering. \n\n<size=30>You are currently "
    "using mobile data.</size>",
    "Phiên bản này có kích thước {0}MB. Vui lòng cập nhật trò chơi trước khi vào. \n\n<size=30>Bạn đang sử "
    "dụng dữ liệu di động.</size>",
    "เวอร์ชั่นนี้มีขนาด {0}MB โปรดอัปเดตเกมก่อนเข้า \n\n<size=30>คุณกำลังใช้ข้อมูลมือถือ</size>",
    "Versi ini berukuran {0}MB. Harap perbarui game sebelum masuk. \n\n<size=30>Anda saat ini menggunakan "
    "data seluler.</size>"};

constexpr std::array storeChannels = {"VRN20000", "TLPRN20000", "MDQRN20000"};

// An unknown or unreadable language is the first one.
size_t LanguageIndex() {
  int language = ParseNumber<int>(AppConst::Language).value_or(1);
  try {
    language = CryptoPrefs::GetInt("login_language", language);
  } catch (const Error& error) {
    LogWarning("login_language cannot be read: {}", error.what());
  }
  return language >= 1 && language <= std::ssize(mobileDataMessages) ? language - 1 : 0;
}

FormFields VersionQuery() {
  return {{"cmd", "version"},
          {"param", AppConst::UpdateChannel.empty() ? AppConst::Channel : AppConst::UpdateChannel},
          {"type", LuaConst::osDir},
          {"version", AppConst::AppVersion()}};
}

}  // namespace

void CheckGameVersion::Start() { Handle(AppMain::Instance())->StartRoutine(Run(*this)); }

Routine CheckGameVersion::Run(Handle<CheckGameVersion> self) {
  Outcome outcome = Outcome::GaveUp;
  try {
    outcome = co_await self->QueryVersion();
  } catch (const std::exception& error) {
    LogException(error);
  }
  if (outcome != Outcome::PlayerQuits)
    self->OnTaskCompelete(outcome == Outcome::Installed, outcome != Outcome::GaveUp);
}

void CheckGameVersion::OnTaskCompelete(bool isHotres, bool isSucces) {
  LoadingStage::CloseProgress();
  if (OnCompleteEvent callback = OnComplete) callback(isHotres, isSucces);
  OnCompleteCB(isHotres, isSucces);
}

RoutineOf<HotUpdate::Outcome> CheckGameVersion::QueryVersion() {
  for (;;) {
    LoadingStage::DisplayLoading();
    EnterStartUpStage("asking the version service for the current version");
    WebRequest request(AppConst::UpdateUrl);
    request.form = VersionQuery();
    // A service that answers drop by drop must not hold the start for ever.
    request.timeout = 60;
    co_await request;
    if (request.Failed() || request.Status() != 200) {
      LOG::Error("接服务器失败，请检查网络 ({0}: {1})", AppConst::UpdateUrl,
                 request.Failed() ? request.ErrorText() : fmt::format("HTTP status {}", request.Status()));
      co_return Outcome::GaveUp;
    }

    LOG::Log("result {0}", request.Text());
    std::optional<VersionOffer> offer;
    try {
      offer = Accept(ParseVersionReply(request.Text()));
    } catch (const Error& error) {
      LOG::Error("json parse error {0}", error.what());
    }
    if (offer) co_return co_await Follow(*offer);

    Question retry{"检查更新失败，请重试"};
    Answer answer = co_await Ask(retry);
    if (answer != Answer::Confirm) co_return Conclude(OutcomeOfRefusal(answer));
  }
}

RoutineOf<HotUpdate::Outcome> CheckGameVersion::OfferApplication(NewApplication application) {
  LOG::Log("wqj:::::AppConst.ChannelCode===={0}//////", AppConst::ChannelCode);
  bool isStoreEdition = std::ranges::count(storeChannels, AppConst::ChannelCode) > 0;
  if (isStoreEdition) LOG::Log("wqj:::::isgoogle is true");
  return AskToInstall(std::move(application), "检测到有新版本（{0}M），请安装最新安装包", "关闭",
                      isStoreEdition);
}

RoutineOf<HotUpdate::Outcome> CheckGameVersion::UpdateFrom(std::string hotresUrl) {
  LOG::Log("hotresUpdateUrl {0}", hotresUrl);
  return CheckHotRes();
}

RoutineOf<std::optional<std::string>> CheckGameVersion::FetchTag(std::string url) {
  Handle<PlexaDownloadComp> fetch = PlexaDownloadComp::Get();
  fetch->Owner().KeepAcrossScenes();
  ScopeExit remove([&] {
    if (fetch) Destroy(fetch->Owner());
  });
  fetch->url = std::move(url);
  std::shared_ptr<WebRequest> www = fetch->CreateWebRequest();
  fetch->Download();
  co_await *www;
  if (!www->Failed()) co_return www->Text();
  LOG::Error("get version num = {0}", www->ErrorText());
  co_return std::nullopt;
}

void CheckGameVersion::OnCompared(const GetUpdateFilesTask& task) {
  if (task.error) return;
  LOG::Log("task.totalSize {0}", task.totalSize);
  if (task.hasUpdate()) Guarded(OnStartHotres);
}

HotUpdate::Question CheckGameVersion::MobileDataQuestion(const std::string& megabytes) const {
  size_t language = LanguageIndex();
  // The scripts may have put in shorter tables.
  auto label = [language](const Labels& labels) { return language < labels.size() ? labels[language] : ""; };
  return {fmt::format(fmt::runtime(mobileDataMessages[language]), megabytes), label(TitleName), label(CanCel),
          label(BtnName)};
}

RoutineOf<bool> CheckGameVersion::Download(FileEntities packages) {
  return HotResDownloader::Download(std::move(packages));
}

void CheckGameVersion::UnloadBundles() { RequireManager<ResourceManager>().ForceClear(); }

}  // namespace fenmo
