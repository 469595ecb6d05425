/*
 * Starts the host on a generated config.txt and checks, mostly by asking the scripts for AppConst,
 * how its flags, plain texts and faults arrive there. The config map and the application's files
 * must be in place before StartHost, which reads them; what went wrong is then found in the log or
 * the errors. The last test loads the first scene a second time and checks that the root objects
 * and the log are still there just once and in working order.
 */
#include "flows/app_main.h"

#include "engine/assets/scenes.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using AppMainTest = SandboxTest;

// Any other text than "true" and "false" is most likely a slip, and the warning says what it does.
TEST_F(AppMainTest, OnlyTheExactTextTrueSwitchesAFlagOnAndAnyOtherButFalseIsWarnedOf) {
  // Each text misses "true" by its case, by a space, by being another word or by being empty, so
  // nothing is trimmed or folded before the comparison.
  const StringMap<std::string> doubtful = {{"LuaBundleMode", "True"},
                                           {"UpdateMode", "TRUE"},
                                           {"UpdateCheck", "yes"},
                                           {"Visitor", "1"},
                                           {"GM", " true"},
                                           {"Demo", "true "},
                                           {"IsLanguage", "on"},
                                           {"isReleaseEnvironment", ""},
                                           {"EnableInstallApk", "True"},
                                           {"isDotBeforeLogin", "Y"},
                                           {"isGameDotEnable", "yes"}};
  config = doubtful;
  // VersionFlag is plain text in spite of its name: "RC" becomes the end of AppVersion and must
  // not draw the warning meant for flags.
  config["VersionFlag"] = "RC";
  StartHost();
  for (const auto& [key, text] : doubtful) {
    EXPECT_EQ(Lua("return AppConst." + key), "false") << key;
    EXPECT_THAT(Log(), HasSubstr(fmt::format(
                           "config.txt: the flag \"{}\" is \"{}\"; only \"true\" turns it on\n", key, text)));
  }
  EXPECT_THAT(Log(), Not(HasSubstr("the flag \"VersionFlag\"")));
  EXPECT_EQ(Lua("return AppConst.AppVersion, AppConst.clientIp"), "1.2.11.260625_RC, nil");
  // Scripts may overwrite these two fields and read their own values back, while binKey below
  // refuses the assignment.
  EXPECT_EQ(Lua("AppConst.UseDownloadType = 9; AppConst.Environment = 'PROD' return "
                "AppConst.UseDownloadType, AppConst.Environment"),
            "9, PROD");
  EXPECT_THAT(LuaError("AppConst.binKey = ''"), HasSubstr("AppConst.binKey is read-only"));
}

TEST_F(AppMainTest, ABadValueEndsTheConfigurationAtItsKeyAndStartUpGoesOn) {
  std::string text = ConfigText({{"CheckStopServerUrl", "before"},
                                 {"Environment", "after"},
                                 {"UpdateCheck", "yes"},
                                 {"Demo", "1"},
                                 {"IsLanguage", "yes"}});
  // Without its quotes the value is a JSON boolean, not a string, and reading ends there.
  // CheckStopServerUrl comes earlier and arrives as "before"; GM stays true although the file says
  // false, and Environment stays TEST instead of "after".
  PutAppFile("StreamingAssets/config.txt", ReplaceAll(text, R"("GM": "false")", R"("GM": false)"));
  StartHost();
  EXPECT_THAT(TakeErrors(),
              testing::MatchesRegex("AppMain.LoadConfig err .*/config.txt: GM: expected a string.*"));
  EXPECT_EQ(Lua("return AppConst.CheckStopServerUrl, AppConst.GM, AppConst.Environment"),
            "before, true, TEST");
  // Only the flags that were read are warned of: the one that is not a string is the fault above, and
  // those after it keep their defaults.
  EXPECT_THAT(Log(), HasSubstr("the flag \"UpdateCheck\" is \"yes\""));
  EXPECT_THAT(Log(), AllOf(Not(HasSubstr("the flag \"GM\"")), Not(HasSubstr("the flag \"Demo\"")),
                           Not(HasSubstr("the flag \"IsLanguage\""))));
}

TEST_F(AppMainTest, ReloadingTheFirstSceneDoublesNothing) {
  StartHost();
  AppMain* first = AppMain::Instance();
  // The scene brings its own copies of the root objects, so the counts below would be 2 if the
  // newcomers were kept. CheckInit is called once more for the same reason: a repeated start must
  // add nothing.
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
