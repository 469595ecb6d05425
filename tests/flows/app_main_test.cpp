#include "flows/app_main.h"

#include "engine/assets/scenes.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using AppMainTest = SandboxTest;

TEST_F(AppMainTest, OnlyTheExactTextTrueSwitchesAFlagOn) {
  config = {{"UpdateMode", "True"}, {"Visitor", "yes"}, {"IsLanguage", "true"}, {"VersionFlag", "RC"}};
  StartHost();
  EXPECT_EQ(Lua("return AppConst.UpdateMode, AppConst.Visitor, AppConst.IsLanguage, AppConst.AppVersion, "
                "AppConst.clientIp"),
            "false, false, true, 1.2.11.260625_RC, nil");
  EXPECT_EQ(Lua("AppConst.UseDownloadType = 9; AppConst.Environment = 'PROD' return "
                "AppConst.UseDownloadType, AppConst.Environment"),
            "9, PROD");
  EXPECT_THAT(LuaError("AppConst.binKey = ''"), HasSubstr("AppConst.binKey is read-only"));
}

TEST_F(AppMainTest, ABadValueEndsTheConfigurationAtItsKeyAndStartUpGoesOn) {
  std::string text = ConfigText({{"CheckStopServerUrl", "before"}, {"Environment", "after"}});
  PutAppFile("StreamingAssets/config.txt", ReplaceAll(text, R"("GM": "false")", R"("GM": false)"));
  StartHost();
  EXPECT_THAT(TakeErrors(),
              testing::MatchesRegex("AppMain.LoadConfig err .*/config.txt: GM: expected a string.*"));
  EXPECT_EQ(Lua("return AppConst.CheckStopServerUrl, AppConst.GM, AppConst.Environment"),
            "before, true, TEST");
}

TEST_F(AppMainTest, ReloadingTheFirstSceneDoublesNothing) {
  StartHost();
  AppMain* first = AppMain::Instance();
  LoadScene("Start");
  RunFrames(5);
  first->CheckInit();
  EXPECT_EQ(AppMain::Instance(), first);
  for (const char* name : {"AppMain", "GameManager", "EventSystem"}) {
    EXPECT_EQ(std::ranges::count(SceneObject::Roots(), name, &SceneObject::Name), 1) << name;
  }
  Lua("print('still logging')");
  EXPECT_THAT(ReadFile(platform.persistentDataPath / "Log/output_log.txt"), HasSubstr("still logging"));
}

}  // namespace
}  // namespace fenmo
