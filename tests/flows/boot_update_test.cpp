/*
 * Boots the game against a local server holding newer scripts and follows the update through
 * notice, version reply, file list, download, verification and unzipping to the start of the
 * scripts. The edition number that the scripts set tells whether an update took effect. Tests
 * break the site, the disk or the network, answer the dialogs with Press and compare the errors
 * and the files left in the data folder. Config and server replies are set before Boot; later
 * changes go through AppConst, SetPlatform or the server itself.
 */
#include "base/json.h"
#include "crypto/crypto_prefs.h"
#include "crypto/des_encrypt.h"
#include "download/request.h"
#include "host/app_const.h"
#include "support/update_fixture.h"
#include "update/update_manager.h"

namespace fenmo {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;

// The application carries edition 1 of its scripts, and the site has edition 2.
class BootUpdate : public UpdateTest {
 protected:
  // The order matters: Ship packs the scripts as the site holds them at that moment, so it must
  // come before the second Put, and Publish after it. Main counts its calls in starts, which shows
  // whether the scripts were started, and how often.
  void SetUp() override {
    site.Put("lua/Main.lua", "function Main() starts = (starts or 0) + 1 end edition = 1");
    Ship();
    site.Put("lua/Main.lua", "function Main() starts = (starts or 0) + 1 end edition = 2");
    site.Publish();
  }

  // Which scripts run, once the start-up has settled.
  std::string Edition() {
    Settle();
    // Once things have settled, either a panel is still waiting for the player or the game has
    // been initialized, never both and never neither.
    EXPECT_EQ(Panel() != nullptr, !GameManager::initialize);
    return Lua("return edition");
  }

  // Runs a checker of the scripts' own until it completes or shows a dialog.
  std::string Check() {
    // The globals are cleared first because the Lua state outlives a single check, and an old
    // outcome would end the wait at once. The flag began records whether the checker called
    // OnStartHotres on its way.
    Lua(R"(
      outcome, began = nil, false
      local checker = CheckGameVersion.New()
      checker.OnStartHotres = function() began = true end
      checker.OnCompleteCB = function(...) outcome = {...} end
      checker:Start())");
    return Outcome();
  }

  // Returns at the first of three events: a dialog, a quit or the completion callback. If a dialog
  // came first, outcome is still nil and the result holds no values; after a Press the same
  // checker can be waited for by calling this again.
  std::string Outcome() {
    EXPECT_TRUE(RunUntil([] { return Dialog() || QuitStatus() || Lua("return outcome") != "nil"; }));
    return Lua("return unpack(outcome or {})");
  }

  // The boot goes past the update because config.txt says so, and the flag is turned on afterwards
  // for the check that the test starts itself.
  void BootWithoutCheck() {
    config["UpdateCheck"] = "false";
    Boot();
    AppConst::UpdateCheck = true;
  }
};

TEST_F(BootUpdate, AsksTheServicesInTurnAndRunsTheDownloadedScripts) {
  config["UpdateChannel"] = "Beta";
  site.OfferVersion({{"clientIp", "10.0.0.7"}, {"down_type", "3"}});
  site.server.Serve(
      "/notice", {R"({"error_code": 0, "stop_notify": [{"title": "Tonight", "content": "Closed at ten"}]})"});
  Boot();
  EXPECT_EQ(DialogTexts(), "Tonight | Closed at ten | 确定");
  EXPECT_EQ(PartOf<Text>(*Dialog(), "bg_in/content").Alignment(), TextAnchor::MiddleLeft);
  // While the notice is open just the notice has been requested; the version request waits for its
  // button.
  EXPECT_EQ(site.server.Requests().size(), 1);
  Press("confirm2");

  auto showsProgress = [] {
    return Panel() && PartOf<Text>(*Panel(), "update/progress").GetText() == "100%";
  };
  // Stopping at initialize as well lets a progress text that never showed 100% fail in the next
  // line instead of using up the whole wait.
  ASSERT_TRUE(RunUntil([&] { return showsProgress() || GameManager::initialize; }));
  EXPECT_TRUE(showsProgress() && ChildOf(*Panel(), "update").ActiveSelf());
  EXPECT_EQ(Edition(), "2");
  using Fields = StringMap<std::string>;
  // The notice is the first request and the version the second. The latter carries the channel
  // from config.txt as its param, along with the platform and the full version text.
  EXPECT_EQ(site.server.Requests()[0].fields, (Fields{{"cmd", "stop_notify"}, {"param", ""}}));
  EXPECT_EQ(
      site.server.Requests()[1].fields,
      (Fields{
          {"cmd", "version"}, {"param", "Beta"}, {"type", "Android"}, {"version", "1.2.11.260625_TEST"}}));
  EXPECT_THAT(site.TakeFetched(), ElementsAre("lua.zip"));
  EXPECT_EQ(Lua("return AppConst.clientIp, AppConst.UseDownloadType, UpdateManager.Instance.description"),
            "10.0.0.7, 3, 0.1M/0.1M");
  // A finished update leaves the site's list as the local one, which is why the next check finds
  // nothing to do.
  EXPECT_EQ(ReadFile(DataFolder() / "version.txt"), ReadFile(site.Folder() / "version.txt"));
  RunFrames();
  EXPECT_FALSE(SceneObject::Find("HotResDownloader") || SceneObject::Find("PlexaDownloadComp"));

  // With nothing new on the site the first result is false and OnStartHotres is not called. One
  // more published script turns both to true.
  EXPECT_EQ(Check(), "false, true");
  EXPECT_EQ(Lua("return began"), "false");
  site.Put("lua/Extra/more.lua", "");
  site.Publish();
  EXPECT_EQ(Check(), "true, true");
  EXPECT_EQ(Lua("return began"), "true");
}

// A null dialog means that the fault does not stop the start and the game runs with its old
// scripts. A logged text that begins with "9: " marks a fault that is retried until nine attempts
// have failed.
struct FaultCase {
  Fault fault;
  const char* dialog;
  const char* logged;
};

class BootFaults : public BootUpdate, public testing::WithParamInterface<FaultCase> {};

TEST_P(BootFaults, EndAsTheyShouldAndARetryCompletes) {
  auto [fault, dialog, logged] = GetParam();
  HttpServer telemetry(HttpServer::Scheme::Https);
  telemetry.Trust();
  telemetry.Serve("/game_manager/TslogServlet", {R"({"error_code": 0})"});
  config.insert({{"isGameDotEnable", "true"}, {"isDotBeforeLogin", "false"}, {"WebIp", telemetry.Host()}});
  // Looks through all requests so far, so the order in which the points arrive does not matter. It
  // compares the first character of the type field alone.
  auto posted = [&](char point) {
    return std::ranges::any_of(telemetry.Requests(), [&](const ServedRequest& request) {
      return Json::Parse(request.fields.at("param"), "param")["type"].AsString()[0] == point;
    });
  };

  StartEngine();
  site.Break(fault);
  // Each of the nine attempts has to run into the timeout, so a short one keeps the case quick. It
  // is put back to 60 after Heal, or the retry could be cut off as well.
  if (fault == Fault::Stalled) Request::TIMEOUT = 0.05;
  Boot();
  EXPECT_THAT(TakeErrors(), HasSubstr(logged));
  // Every failed attempt is logged as it fails, not only the last.
  if (std::string_view(logged).starts_with("9: ")) {
    // Skips the "9: " and keeps the bare reason, which must appear both in a line that announces
    // another attempt and in the one that gives up at 9 of 9.
    std::string_view reason = std::string_view(logged).substr(3);
    EXPECT_THAT(Log(),
                testing::AllOf(HasSubstr(fmt::format("failures allowed), trying again: {}", reason)),
                               HasSubstr(fmt::format("(9 of 9 failures allowed), giving up: {}", reason))));
  }
  // Whatever went wrong, the local list must still be the shipped one. If it already named the new
  // files, the retry would take them for present and fetch nothing.
  EXPECT_EQ(ReadFile(DataFolder() / "version.txt"), ReadFile(platform.StreamingAssetsPath() / "version.txt"));
  site.Heal();
  Request::TIMEOUT = 60;

  // With a dialog, confirming resumes the update, which reaches edition 2 and posts point 3.
  // Without one the game has already started with edition 1, and a later check on the healed site
  // brings the update. Point 2 is posted in both cases.
  if (dialog) {
    EXPECT_EQ(DialogTexts(), fmt::format("提示 | {} | 取消 | 确定", dialog));
    Press("confirm");
    EXPECT_EQ(Edition(), "2");
    EXPECT_TRUE(RunUntil([&] { return posted('3'); }));
  } else {
    EXPECT_EQ(Edition(), "1");
    EXPECT_EQ(Check(), "true, true");
  }
  EXPECT_TRUE(RunUntil([&] { return posted('2'); }));
}

constexpr const char* downloadFailed = "网络不稳定，下载数据包失败，请重试？";

// The damaged zip has no "9: " because it arrives as published and fails at the unzipping, with a
// dialog of its own. The folder that cannot be written shows the download dialog, again without a
// count of attempts. Test names come from the names of the Fault values.
INSTANTIATE_TEST_SUITE_P(
    , BootFaults,
    testing::Values(FaultCase{Fault::Refused, downloadFailed, "9: web request error: 0; "},
                    FaultCase{Fault::Stalled, downloadFailed,
                              "9: web request error: 206; Operation timed out after"},
                    FaultCase{Fault::Cut, downloadFailed,
                              "9: web request error: 206; the body was cut short after 10 of"},
                    FaultCase{Fault::NotFound, downloadFailed, "9: web request httperror error: 404"},
                    FaultCase{Fault::ServerError, downloadFailed, "9: web request httperror error: 500"},
                    FaultCase{Fault::IgnoredRange, downloadFailed,
                              "9: md5 check failed: the server ignored the byte range "},
                    FaultCase{Fault::FlippedByte, downloadFailed, "9: md5 check failed"},
                    FaultCase{Fault::WebPageForList, nullptr, "is not a file list"},
                    FaultCase{Fault::NegativeCount, nullptr, "is not a file list: a count of -5"},
                    FaultCase{Fault::DamagedZip, "更新异常，请重试", "解压失败:"},
                    FaultCase{Fault::UnwritableFolder, downloadFailed, "写入失败:"}),
    [](const auto& each) {
      return std::string(NamesOf(Fault()).NameOf(static_cast<int>(each.param.fault)));
    });

TEST_F(BootUpdate, ARetryAfterTheCachedListsPackagesFailFetchesTheListAgain) {
  Boot();
  EXPECT_EQ(Edition(), "2");
  // The application's own list under the site's tag: its ranges are not those of the site's combined file.
  WriteFile(DataFolder() / "version_remote.txt", ReadFile(platform.StreamingAssetsPath() / "version.txt"));
  // The cached list is used as it stands, so the byte ranges cut out the wrong parts and the md5
  // check fails nine times.
  Check();
  EXPECT_EQ(DialogTexts(), fmt::format("提示 | {} | 取消 | 确定", downloadFailed));
  EXPECT_THAT(TakeErrors(), HasSubstr("9: md5 check failed"));
  Press("confirm");
  // After the retry the true list shows that edition 2 is already in place, hence false for the
  // first result and no second update.
  EXPECT_EQ(Outcome(), "false, true");
  EXPECT_EQ(ReadFile(DataFolder() / "version_remote.txt"), ReadFile(site.Folder() / "version.txt"));
  EXPECT_EQ(Edition(), "2");
}

TEST_F(BootUpdate, EachLaterStageHasItsOwnDialogAndCancelQuits) {
  const fs::path package = platform.persistentDataPath / "Zips/lua.zip";
  // A folder stands where the package file should be written. It has a folder inside, so it cannot
  // be removed as an empty one would be.
  CreateFolder(package / "in the way");
  Boot();
  EXPECT_THAT(DialogTexts(), HasSubstr(downloadFailed));
  EXPECT_THAT(TakeErrors(), HasSubstr("写入失败:"));
  fs::remove_all(package);

  Press("confirm");
  // The package exists as soon as it is being written, which is before the list is recorded.
  // Putting a folder in the place of version.txt at this point makes the later stage fail and
  // leaves the download alone.
  ASSERT_TRUE(RunUntil([&] { return FileExists(package) || Dialog(); }));
  fs::remove(DataFolder() / "version.txt");
  CreateFolder(DataFolder() / "version.txt");
  Settle();
  EXPECT_THAT(DialogTexts(), HasSubstr("更新异常，请重试"));
  EXPECT_THAT(TakeErrors(), HasSubstr("version.txt"));
  // An unzip that fails says nothing of the list, and a verification that fails may.
  const fs::path cachedTag = DataFolder() / "version_num.txt";
  EXPECT_TRUE(FileExists(cachedTag));

  // The message announces the check of the packages, so the file is spoiled after its download and
  // before its md5 is taken. Spoiling it earlier would not reach this stage.
  AddLogListener(LogThreads::Main, [package](const LogLine& line) {
    if (line.message == "校验压缩包") WriteFile(package, "spoiled on the disk");
  });
  Press("confirm");
  Settle();
  EXPECT_THAT(DialogTexts(), HasSubstr("验证数据失败，请重新下载"));
  EXPECT_THAT(TakeErrors(), HasSubstr("文件md5不同"));
  // A failed verification drops the cached tag, so the next attempt has to fetch the list again;
  // the failed unzipping above kept it.
  EXPECT_FALSE(FileExists(cachedTag));
  Press("cancel");
  EXPECT_EQ(QuitStatus(), 0);
  EXPECT_FALSE(GameManager::initialize);
}

TEST_F(BootUpdate, WithoutItsServicesTheGameStartsAsItIs) {
  // Both services share one address, which is why a single placeholder can stand for both in the
  // pattern below.
  config["CheckStopServerUrl"] = config["UpdateUrl"] = fmt::format("http://127.0.0.1:{}/", RefusingPort());
  Boot();
  EXPECT_EQ(Edition(), "1");
  // Each line names the address and why it could not be reached.
  EXPECT_THAT(TakeErrors(),
              MatchesRegex(fmt::format("http请求错误 CheckStopServerUrl = {0} \\(.*connect.*\\)\n"
                                       "接服务器失败，请检查网络 \\({0}: .*connect.*\\)\n",
                                       config["UpdateUrl"])));

  AppConst::UpdateUrl = site.server.Url("/version");
  // The version reply is readable now, but the address it offers answers 404, so the check ends
  // without a dialog and with false twice.
  site.OfferVersion({{"url", site.server.Url("/elsewhere")}});
  EXPECT_EQ(Check(), "false, false");
  EXPECT_THAT(TakeErrors(), HasSubstr("get version num = HTTP status 404"));

  site.OfferVersion();
  // Without a network the check ends in the same way, although the server has a good offer again.
  platform.network = Reachability::None;
  SetPlatform(platform);
  EXPECT_EQ(Check(), "false, false");
  EXPECT_FALSE(Panel());
}

TEST_F(BootUpdate, CompletingAModuleDoesNotRecordABaseUpdateThatWasGivenUp) {
  site.Put("lua/Extra/more.lua", "");
  site.Publish();
  site.Break(Fault::NotFound);
  Boot();
  // Without this file the retry cannot learn the site's version number. It gives the base update
  // up and the game starts with edition 1.
  fs::remove(site.Folder() / "version_num.txt");
  Press("confirm");
  EXPECT_EQ(Edition(), "1");
  EXPECT_THAT(TakeErrors(), HasSubstr("get version num = "));

  // Finishing a module must not mark the base files as current too. If it did, the last check
  // would fetch lua_extra.zip at most and leave edition 1 in place.
  Lua("UpdateManager.Instance:Complete(4)");
  site.Heal();
  site.Publish();
  // Empties the record, so that what is compared below comes from the last check alone.
  site.TakeFetched();
  EXPECT_EQ(Check(), "true, true");
  EXPECT_THAT(site.TakeFetched(), testing::IsSupersetOf({"lua.zip", "lua_extra.zip"}));
}

TEST_F(BootUpdate, AFailureThatCannotBeShownDoesNotHoldTheStart) {
  // Without this bundle there is no panel to ask for a retry. Waiting for an answer would hang the
  // boot, so the game starts with what it has.
  fs::remove(platform.StreamingAssetsPath() / "prefabs_update_abnormalpanel");
  site.Break(Fault::NotFound);
  Boot();
  EXPECT_EQ(Edition(), "1");
  EXPECT_THAT(TakeErrors(), HasSubstr("load fail prefabs_update_abnormalpanel"));
}

TEST_F(BootUpdate, EveryUnreadableVersionReplyAsksForARetry) {
  // A notice that cannot be read does not stop the boot; the version is asked for all the same.
  site.server.Serve("/notice", {"<html>"});
  // The second text is the cause expected in the error. An empty one matches anything, so for that
  // entry just the "json parse error" in front is checked.
  const std::pair<const char*, const char*> cases[] = {
      {"<html>", "the reply"},
      {R"({"version": []})", "解析失败"},
      {R"({"error_code": "7", "version": []})", "code 7"},
      {R"({"error_code": 0, "version": []})", "the array is empty"},
      {R"({"error_code": 0, "version": [{"version": "1.2.11.260625_TEST", "url": "plain"}]})", ""},
      {R"({"error_code": 0, "version": [{"version": "2", "size": "large"}]})", "\"size\" must be an integer"},
      // The version without its flag.
      {R"({"error_code": 0, "version": [{"version": "1.2.11.260625", "url": "plain"}]})",
       "the version reply has no entry for this application's version \"1.2.11.260625_TEST\" (Version \"_\" "
       "VersionFlag of config.txt): it names \"1.2.11.260625\", and offers no complete new application\njson "
       "parse error the version reply has no \"size\""}};
  BeginHost();
  for (auto [reply, cause] : cases) {
    site.server.Serve("/version", {reply});
    // The first round finds no dialog. Each later one confirms the dialog left by the round
    // before, which asks again and meets the new reply.
    if (Dialog()) Press("confirm");
    Settle();
    EXPECT_EQ(DialogTexts(), "提示 | 检查更新失败，请重试 | 取消 | 确定") << reply;
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("json parse error "), HasSubstr(cause)));
  }
  site.OfferVersion();
  Press("confirm");
  EXPECT_EQ(Edition(), "2");
}

TEST_F(BootUpdate, OnMobileDataThePlayerIsAskedInTheirLanguage) {
  platform.network = Reachability::Mobile;
  StartEngine();
  // Language 3 gives the Vietnamese texts. It is stored before Boot because the first dialog
  // already needs it.
  CryptoPrefs::SetInt("login_language", 3);
  site.Break(Fault::NotFound);
  Boot();
  EXPECT_EQ(
      DialogTexts(),
      "Cập nhật phiên bản | Phiên bản này có kích thước 0.1MB. Vui lòng cập nhật trò chơi trước khi vào. "
      "\n\n<size=30>Bạn đang sử dụng dữ liệu di động.</size> | Hủy bỏ | Cập nhật");
  // Nothing may be downloaded over mobile data until the player has agreed.
  EXPECT_THAT(site.TakeFetched(), IsEmpty());
  Press("confirm");
  Settle();
  EXPECT_THAT(TakeErrors(), HasSubstr("OnFileError"));

  site.Heal();
  // The language changes while the failure dialog is open, and the next question comes in Chinese,
  // so the choice is looked up again for each question and not once per boot.
  CryptoPrefs::SetInt("login_language", 6);
  Press("confirm");
  Settle();
  EXPECT_THAT(DialogTexts(), testing::StartsWith("版本更新 | 本次版本大小0.1MB,请更新后再进入游戏"));
  Press("confirm");
  EXPECT_EQ(Edition(), "2");
}

TEST_F(BootUpdate, AnOptionalApplicationCanBeSkippedAndAMandatoryOneCannot) {
  // A version other than the application's own offers a complete new application, and a
  // force_update of 0 makes it optional, so the left button reads "skip".
  site.OfferVersion({{"version", "2.0"}, {"force_update", "0"}});
  Boot();
  const char* optional = "版本更新 | 检测到有新版本（50.0M），请安装最新安装包 | 跳过 | 关闭";
  EXPECT_EQ(DialogTexts(), optional);
  // Here the package cannot be installed, so confirming leaves the dialog as it was. Cancelling
  // skips the offer and starts the old edition.
  Press("confirm");
  EXPECT_EQ(DialogTexts(), optional);
  Press("cancel");
  EXPECT_EQ(Edition(), "1");

  // Where packages can be installed, confirming closes the dialog.
  platform.kind = PlatformKind::Android;
  SetPlatform(platform);
  AppConst::EnableInstallApk = true;
  Check();
  Press("confirm");
  EXPECT_EQ(Outcome(), "false, false");

  // Without force_update the offer is mandatory. The left button now reads "cancel", and pressing
  // it ends the program with status 0.
  site.OfferVersion({{"version", "2.0"}});
  Check();
  EXPECT_THAT(DialogTexts(), testing::EndsWith("| 取消 | 关闭"));
  EXPECT_FALSE(QuitStatus());
  Press("cancel");
  EXPECT_EQ(QuitStatus(), 0);
}

TEST_F(BootUpdate, AStoreEditionQuitsOnConfirm) {
  config["ChannelCode"] = "TLPRN20000";
  platform.network = Reachability::Mobile;
  site.OfferVersion({{"version", "2.0"}, {"force_update", "0"}});
  Boot();
  EXPECT_THAT(DialogTexts(), HasSubstr("安装包\n\n<size=30>您正使用移动流量</size> |"));
  // For this channel confirming ends the program, even though the offer is optional.
  Press("confirm");
  EXPECT_EQ(QuitStatus(), 0);
}

TEST_F(BootUpdate, ThePlatformDecidesWhatAnOfferMeans) {
  StartEngine();
  // Sets the platform and channel first, since the reading of the offer depends on both, and
  // returns the address that the offer leads to: that of the package if there is a new
  // application, else that of the scripts. A null version stands for the application's own.
  auto meaning = [&](PlatformKind kind, bool astc, const char* channel, const char* version,
                     const char* low) {
    SetPlatform({.kind = kind, .supportsAstc = astc});
    AppConst::ChannelCode = channel;
    VersionOffer offer = ReadVersionOffer({{{"version", version ? version : AppConst::AppVersion()},
                                            {"url", DESEncrypt::encrypt("high")},
                                            {"hotres_url_low", DESEncrypt::encrypt(low)},
                                            {"apkurl", DESEncrypt::encrypt("apk")},
                                            {"size", "1"}}});
    return offer.newApplication ? offer.newApplication->apkUrl : offer.hotresUrl;
  };
  using enum PlatformKind;
  // A device without ASTC takes the low address unless it is blank, and one with ASTC the high
  // one. Version "2" means a new package on Android, but on Windows only for QBPC1: QB0R keeps to
  // the high address there, and plain QB throws.
  EXPECT_EQ(meaning(Android, false, "QB0R", nullptr, "low"), "low");
  EXPECT_EQ(meaning(Android, false, "QB0R", nullptr, " \t"), "high");
  EXPECT_EQ(meaning(Android, true, "QB0R", nullptr, "low"), "high");
  EXPECT_EQ(meaning(Android, true, "QB0R", "2", "low"), "apk");
  EXPECT_EQ(meaning(Windows, false, "QB0R", "2", "low"), "high");
  EXPECT_EQ(meaning(Windows, false, "QBPC1", "2", "low"), "apk");
  EXPECT_ANY_THROW(meaning(Windows, false, "QB", "2", "low"));
}

TEST_F(BootUpdate, TheOlderCheckTakesTheScriptsReplyAndEndsByStartingThem) {
  platform.network = Reachability::Mobile;
  BootWithoutCheck();
  // The version is a piece of Lua, so a literal needs its own quotes, as in "'2.0'", while the
  // default reads AppConst. Setting starts to 0 lets a start be recognized as 1. The size of
  // 1048576 bytes is shown as 1.0M.
  auto check = [&](const std::string& url, const char* version = "AppConst.AppVersion") {
    Lua(fmt::format(R"(
      starts = 0
      local url = "{}"
      LuaHelper.GetGameManager():CheckUpdate{{
        version = {}, url = url, apkurl = url, size = 1048576, force_update = 0, down_type = 1}})",
                    DESEncrypt::encrypt(url), version));
  };
  auto await = [&] { ASSERT_TRUE(RunUntil([&] { return Dialog() || Lua("return starts") == "1"; })); };

  check(site.Url(), "'2.0'");
  EXPECT_EQ(DialogTexts(),
            "版本更新 | 检测到有新版本（1.0M），是否更新至最新版本？\n\n<size=30>您正使用移动流量</size> | "
            "跳过 | 更新");
  // Skipping the new application starts the scripts at once with the old edition.
  Press("cancel");
  EXPECT_EQ(Lua("return starts, edition"), "1, 1");

  // The version number cannot be fetched. The older check reports it and starts the scripts
  // without asking for a retry.
  check(site.server.Url("/elsewhere"));
  await();
  EXPECT_EQ(TakeErrors(),
            "get version num = HTTP status 404\n网络不稳定，下载资源失败 OnUpdateVersionFailed\n");

  check(site.Url());
  await();
  EXPECT_EQ(
      DialogTexts(),
      "版本更新 | 本次版本大小0.1MB，请更新后再进入游戏\n\n<size=30>您正使用移动流量</size> | 取消 | 更新");
  // The scripts are started after the download, so the one start counted here already runs edition
  // 2.
  Press("confirm");
  await();
  EXPECT_EQ(Lua("return starts, edition"), "1, 2");
  EXPECT_THAT(LuaError("LuaHelper.GetGameManager():CheckUpdate{}"), HasSubstr("no \"version\""));
}

}  // namespace
}  // namespace fenmo
