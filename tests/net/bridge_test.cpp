#include <fmt/format.h>

#include <thread>

#include "base/error.h"
#include "crypto/crypto_prefs.h"
#include "net/activity.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

class RecordingActivity final : public Activity {
 public:
  std::string last;
  std::string channelCode = "null";

  void Call(const std::string& method, const Arguments& arguments) override {
    if (method == "Missing") throw Error("no such method");
    last = method;
    for (const auto& argument : arguments) {
      last +=
          argument.index() == 0 ? " " + std::get<0>(argument) : fmt::format(" #{}", std::get<1>(argument));
    }
  }

  std::optional<std::string> CallForText(const std::string& method, const Arguments& arguments) override {
    Call(method, arguments);
    last += "?";
    return method == "GetChannelCode" ? channelCode : "text";
  }
};

class Bridge : public SandboxTest {
 protected:
  void SetUp() override { Activity::SetCurrent(activity); }

  std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
};

TEST_F(Bridge, PassesEachCallToItsMethodOfTheActivity) {
  config["ChannelCode"] = "PACKAGED";
  StartHost();
  EXPECT_EQ(Lua("return AppConst.ChannelCode"), "PACKAGED");
  for (auto [call, expected] : std::map<std::string, std::string>{
           {"InitSDK()", ""},
           {"GetAccessToken('c')", ""},
           {"GetDeviceId()", "GetAndroidId?"},
           {"GetIMEI(1)", "getIMEI #1?"},
           {"GetMEID()", "getMEID?"},
           {"GetInstallSource()", "GetInstallSource?"},
           {"GetLanguage()", "getLanguage?"},
           {"GetCountry()", "getCountry?"},
           {"FaceBookLogin()", "FaceBookLogin"},
           {"Login('Guest')", "Guest"},
           {"Logout()", "Logout"},
           {"Customer()", "OnCustomer"},
           {"ShowGoogleAd('t', 'a')", "showInterstitial t a"},
           {"AdClose('a')", "ShowAdToClose a"},
           {"Pay('Card', 'o')", "Card o"},
           {"Share('Chat', 'p')", "Chat p"},
           {"InstallAPK('/a')", "InstallAPK /a"},
           {"OpenGooglePlay()", "UpdateGooglePlay"},
           {"UploadUserInfo('u')", "UploadUserInfo u"},
           {"NativeCallArgs1('M', 'a')", "M a?"},
           {"NativeCallArgs2('M', 'a', 'b')", "M a b?"},
           {"CopyTextToClipboard('c')", "CopyTextToClipboard c"},
           {"ServerNotitfPayBackUrl('u')", "PayBackUrl u"},
       }) {
    activity->last = "";
    EXPECT_EQ(Lua("return NativeBridge.Instance:" + call), expected.ends_with('?') ? "text" : "") << call;
    EXPECT_EQ(activity->last, expected);
  }
  EXPECT_THAT(LuaError("NativeBridge.Instance:Login('Missing')"), HasSubstr("no such method"));
  EXPECT_EQ(Lua(R"(
    local first = NativeBridge.Instance
    Engine.SceneObject.New("Second"):AddComponent("NativeBridge")
    return NativeBridge.Instance == first, #first:GetIpList("127.0.0.2"), first:GetIpList("10.1.2.3")[1],
           first:GetIpList("no such..name")[1])"),
            "true, 0, 10.1.2.3, no such..name");
}

TEST_F(Bridge, AnswersFromAnotherThreadReachTheScripts) {
  StartHost(R"(
    heard = {}
    local function module(name)
      return setmetatable({}, {__index = function(_, key)
        return function(text) heard[#heard + 1] = name .. key .. text end
      end})
    end
    BridgeSDK, AdManager = module(""), module("Ad.")
    function Main() end)");
  std::thread([] {
    for (const char* callback :
         {"OnLoginCallback", "OnPayCallBack", "OnShareCallBack", "OnPayCallBackNotifyServer",
          "TipPlayToLoginGGL", "SDkPushAd", "BackRatingPrompt", "OnExitCallBack"}) {
      Activity::Answer(callback, "!");
    }
    Activity::AnswerFunction("Any", "?");
  }).join();
  EXPECT_EQ(Lua("return #heard"), "0");
  RunFrames(1);
  EXPECT_EQ(
      Lua("return table.concat(heard)"),
      "LoginCallback!PayCallback!ShareCallback!PayCallbackNotitfServer!TipPlayToLoginGGL!Ad.PushManager!"
      "PushRatingPrompt!Any?");
  EXPECT_EQ(QuitStatus(), 0);
}

struct OverrideCase {
  const char* stored;
  const char* gameIp;
  bool fails = false;
};

class StoredOverride : public Bridge, public testing::WithParamInterface<OverrideCase> {};

INSTANTIATE_TEST_SUITE_P(
    Of, StoredOverride,
    testing::Values(OverrideCase{R"({"GameIp": "stored", "ChannelCode": "x"})", "stored"},
                    OverrideCase{"{not json", "packaged"}, OverrideCase{"null", "packaged"},
                    OverrideCase{"[]", "packaged", true}));

TEST_P(StoredOverride, FollowsTheFileAndTheActivitysChannelCode) {
  activity->channelCode = "FROM_SDK";
  config["GameIp"] = "packaged";
  PutAppFile("Fenmo/Lua/Main.lua", "function Main() started = true end");
  BeginHost();
  CryptoPrefs::SetString("vusk_fenmo_evn_key", GetParam().stored);
  RunFrames(5);
  EXPECT_EQ(Lua("return started, AppConst.ChannelCode, AppConst.GameIp"),
            fmt::format("true, FROM_SDK, {}", GetParam().gameIp));
  EXPECT_EQ(Contains(TakeErrors(), "AppMain.LoadConfig err "), GetParam().fails);
}

}  // namespace
}  // namespace fenmo
