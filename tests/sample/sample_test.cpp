#include <unistd.h>

#include <fstream>
#include <regex>

#include "base/numbers.h"
#include "engine/assets/scenes.h"
#include "engine/core/clock.h"
#include "flows/game_manager.h"
#include "support/fixture.h"
#include "support/gestures.h"
#include "support/heap.h"
#include "support/program.h"

namespace fenmo {
namespace {

// The sample as ./run stages it, with the host in this process.
class Sample : public SandboxTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.WaitForOutput("ready")) << server_.Output();
    setenv("SSL_CERT_FILE", (stage_ / "certificate.pem").c_str(), 1);
    platform.applicationDataPath = stage_ / "app";
    BeginHost();

    ASSERT_TRUE(RunUntil([] { return Object("AbnormalPanel/confirm2"); })) << Log();
    RunFrames(2);
    ASSERT_FALSE(GameManager::initialize);
    Click(*Object("AbnormalPanel/confirm2"));
    ASSERT_TRUE(RunUntil([] { return ActiveSceneName() == "Lobby"; })) << Log();
  }

  static SceneObject* Object(std::string_view path) { return SceneObject::Find(path); }

  // Runs a routine in which `Autoplay` is at hand. False when it does not end.
  [[nodiscard]] static bool Play(std::string_view steps) {
    Lua(fmt::format(
        "done = false Engine.StartRoutine(function() local Autoplay = require 'Autoplay' {} done = true end)",
        steps));
    return RunUntil([] {
      RunFrames(20);
      return Lua("return done") == "true";
    });
  }

  static int Score() { return ParseNumber<int>(Lua("return Room.score")).value(); }

 private:
  TempFolder stage_;
  Program server_{
      {SourcePath("scripts/serve_sample.sh"), BuiltProgram(""), stage_ / "", "--notice", "Good morning"}};
};

TEST_F(Sample, PlaysFromTheNoticeToARisingScore) {
  // The scripts that are running can only have come by hot update, and the room has not come yet.
  EXPECT_FALSE(FileExists(platform.StreamingAssetsPath() / "lua"));
  EXPECT_EQ(Lua("return UpdateManager.Instance:NeedUpdate(1)"), "true");

  // Drawing logs an error for any picture or shader that is missing or damaged.
  ASSERT_TRUE(Play("Engine.Wait(0.5) Engine.CaptureScreen() Autoplay.EnterRoom()")) << Log();
  EXPECT_EQ(Lua("return UpdateManager.Instance:NeedUpdate(1)"), "false");
  EXPECT_EQ(Score(), 0);

  ASSERT_TRUE(Play("Autoplay.Catch(Engine.MouseButton.Left)")) << Log();
  ASSERT_TRUE(Play("Engine.Wait(2) Autoplay.Catch(Engine.MouseButton.Right) Engine.CaptureScreen()"))
      << Log();
  EXPECT_TRUE(RunUntil([] {
    return Lua("return Engine.SceneObject.Find('Room/Hud/Purse/Score'):GetComponent('Text').text") ==
           std::to_string(Score());
  }));

  // Fresh scripts know no score, so this one is the server's.
  const int score = Score();
  EXPECT_GT(score, 0);
  Lua("LuaHelper.GetLuaManager():ReloadAll()");
  ASSERT_EQ(Score(), 0);
  ASSERT_TRUE(Play("Autoplay.EnterRoom()")) << Log();
  EXPECT_TRUE(RunUntil([&] { return Score() >= score; }));
}

// What ./run does without a display: the sample plays itself, prints its score and quits.
TEST(SampleAutoplay, PlaysWithoutADisplayUntilItsScoreRises) {
  TempFolder stage;
  Program server({SourcePath("scripts/serve_sample.sh"), BuiltProgram(""), stage / ""});
  ASSERT_TRUE(server.WaitForOutput("ready")) << server.Output();

  // The frame limit, some minutes of play, only ends a sample that never quits by itself.
  Program game({BuiltProgram("fenmo"), stage / "app", "--headless", "--frames", "6000", "--user-dir",
                stage / "user", "--screenshot", stage / "last.png"},
               {"SAMPLE_AUTOPLAY=1", "SSL_CERT_FILE=" + (stage / "certificate.pem").string()});
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  const std::string output = game.Output();
  std::smatch score;
  ASSERT_TRUE(std::regex_search(output, score, std::regex("score (\\d+)"))) << output;
  // A new player starts from nothing.
  EXPECT_GT(ParseNumber<int>(score[1].str()), 0);
  EXPECT_GT(fs::file_size(stage / "last.png"), 0);
}

struct Usage {
  size_t heapKiB = 0;
  size_t residentKiB = 0;
  ptrdiff_t descriptors = 0;
  ptrdiff_t threads = 0;

  static Usage Now() {
    auto count = [](const char* folder) { return std::distance(fs::directory_iterator(folder), {}); };
    size_t pages = 0;
    size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    Usage usage{HeapInUse() / 1024, residentPages * getpagesize() / 1024, count("/proc/self/fd"),
                count("/proc/self/task")};
    fmt::print("minute {:2.0f}: heap {} KiB, resident {} KiB, {} descriptors, {} threads\n", Time::Now() / 60,
               usage.heapKiB, usage.residentKiB, usage.descriptors, usage.threads);
    return usage;
  }
};

TEST_F(Sample, StaysFlatForAnHour) {
#ifdef FENMO_SANITIZED
  GTEST_SKIP() << "the sanitizers are too slow for this, and keep memory of their own";
#endif
  // Each visit to the room takes about a minute and loses its connection once. Every other one ends in a
  // reload.
  int visits = 0;
  auto playUntil = [&](double minute) {
    while (Time::Now() < minute * 60 || visits % 2 != 0) {
      ASSERT_TRUE(Play("Autoplay.EnterRoom() Autoplay.Catch(Engine.MouseButton.Right)")) << Log();
      ASSERT_TRUE(Play("Autoplay.Fire(Engine.MouseButton.Left, 50)"));
      ASSERT_TRUE(
          Play("LuaHelper.GetNetManager():Close() Engine.Wait(2) Autoplay.Catch(Engine.MouseButton.Left)"));
      if (++visits % 2 == 0) {
        Lua("LuaHelper.GetLuaManager():ReloadAll()");
      } else {
        ASSERT_TRUE(Play("Autoplay.LeaveRoom()"));
      }
    }
    ASSERT_TRUE(Play("Engine.Wait(5)"));
  };

  ASSERT_NO_FATAL_FAILURE(playUntil(10));
  const Usage early = Usage::Now();
  ASSERT_NO_FATAL_FAILURE(playUntil(60));
  const Usage late = Usage::Now();
  // The sandbox's copy of the log does grow.
  EXPECT_LE(late.heapKiB, early.heapKiB + 2 * Log().size() / 1024 + 256);
  EXPECT_LE(late.residentKiB, early.residentKiB + 4096);
  // A connection may be just closing.
  EXPECT_LE(late.descriptors, early.descriptors + 2);
  EXPECT_LE(late.threads, early.threads);
}

}  // namespace
}  // namespace fenmo
