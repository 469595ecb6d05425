/*
 * Checks the error window and the frame rate display by the pixels they leave on a captured
 * screen. The tests raise errors or set script flags, run frames so that the overlay is drawn, and
 * compare the bounds of coloured pixels with fixed places on a 1920 x 1080 screen. A newly opened
 * window is given frames before it is clicked, as clicks are aimed at what has been drawn.
 */
#include <thread>

#include "engine/core/clock.h"
#include "host/assert_dialog.h"
#include "support/fixture.h"
#include "support/gestures.h"
#include "support/pixels.h"

namespace fenmo {
namespace {

class Overlays : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    SetScreen({1920, 1080});
    Lua("AppConst.showAssertDialog = true");
  }

  // An empty Rect means that the whole screen is black, which is how the tests see that no window
  // is open.
  static Rect Shown() {
    RunFrames(2);
    return BoundsOfPixels(CaptureScreen(), Not(IsColor("#000000")));
  }

  static Rect RedText() {
    RunFrames(2);
    return BoundsOfPixels(CaptureScreen(), IsColor("#ff0000", 60));
  }

  // Half way across the window, 480 + 960 / 2 = 960, and 25 pixels inside its edge at y = 270.
  const Vector2 okButton{960, 295};
};

TEST_F(Overlays, ErrorsOfAnyThreadAreShownOnceEachUntilOk) {
  Lua("Util.LogWarning('only a warning')");
  EXPECT_EQ(Shown(), Rect());

  std::thread([] { LogError("short"); }).join();
  Lua("Util.LogError('short') Util.LogError('a text that is longer')");
  TakeErrors();
  EXPECT_EQ(Shown(), (Rect{480, 270, 960, 540}));
  EXPECT_TRUE(SceneObject::Find("AssetDialog")->IsKeptAcrossScenes());

  // The width stands in for the text: the longer error must come out over 50 pixels wider than
  // this one.
  float firstWidth = RedText().width;
  // A click inside the window but off the button leaves the first error in place.
  Click(Vector2(960, 500));
  EXPECT_EQ(RedText().width, firstWidth);
  Click(okButton);
  EXPECT_GT(RedText().width, firstWidth + 50);
  Click(okButton);
  EXPECT_EQ(Shown(), Rect());

  // A text that was dismissed opens the window again when it is logged anew.
  Lua("Util.LogError('short')");
  TakeErrors();
  EXPECT_EQ(RedText().width, firstWidth);
}

// The log counts the repeats of a hook's error in lines of their own, which the dialog leaves out.
TEST_F(Overlays, AnErrorEveryFrameIsShownOnce) {
  Lua("failing = Engine.OnFrame(function() error('sunk') end)");
  RunFrames(200);
  EXPECT_THAT(TakeErrors(), HasSubstr("sunk (the same error "));
  EXPECT_EQ(Shown(), (Rect{480, 270, 960, 540}));
  Lua("failing:Remove()");
  // One click is enough after 200 frames of errors, so the repeats were not queued behind the
  // first.
  Click(okButton);
  EXPECT_EQ(Shown(), Rect());
  // The count of the last repeats, once the error has stopped for a second.
  RunFrames(60);
  EXPECT_THAT(TakeErrors(), HasSubstr("sunk (the same error "));
}

TEST_F(Overlays, TheWindowKeepsClicksFromTheScene) {
  Spawn(R"({"name": "Wall", "components": [{"type": "Canvas"}, {"type": "Image"}, {"type": "Button"}]})");
  Lua(R"(clicks = 0
         Engine.SceneObject.Find("Wall"):GetComponent("Button"):AddClickListener(function() clicks = clicks + 1 end))");
  AssertDialog::AssertMessageBox("sunk");
  RunFrames(2);
  Click(okButton);
  EXPECT_EQ(Lua("return clicks"), "0");
  RunFrames(2);
  // The same point as before: with the window gone, the click now reaches the wall.
  Click(okButton);
  EXPECT_EQ(Lua("return clicks"), "1");
}

TEST_F(Overlays, TheWindowWaitsForLandscapeDrawsChineseAndScrolls) {
  SetScreen({1080, 1920});
  AssertDialog::AssertMessageBox("鱼鱼鱼鱼" + std::string(100, '\n') + "鱼");
  EXPECT_EQ(Shown(), Rect());

  // Each of these characters is an em wide, more than twice as wide as a mark for a missing one.
  SetScreen({1920, 1080});
  EXPECT_NEAR(RedText().width, 4 * 22, 4);
  // The pointer has to be over the window for the wheel to scroll it. Past the 100 line breaks a
  // single character is left in view, so the width falls from 88 to 22.
  MoveMouse({960, 540});
  Input::Post(Input::WheelTurned{{0, -100}});
  RunFrames(2);
  EXPECT_NEAR(RedText().width, 22, 4);
}

TEST_F(Overlays, TheFrameRateIsAlwaysMeasuredAndRedBelowThirty) {
  Lua("Engine.SceneObject.New():AddComponent('DebugTools')");
  for (auto [rate, color] : {std::pair{29, "#ff0000"}, {30, "#00ff00"}}) {
    Lua("DebugTools.isShowTools = false");
    // At 29 this gives 58 frames of 1/29 s, two seconds of game time, all with the display hidden.
    Time::ForceStep(1.0 / rate);
    RunFrames(2 * rate);
    EXPECT_EQ(Lua("return DebugTools.GetFps()"), std::to_string(rate));
    EXPECT_EQ(Shown(), Rect());

    Lua("DebugTools.isShowTools = true");
    RunFrames();
    EXPECT_TRUE((Rect{0, 1040, 200, 40}).Contains(BoundsOfPixels(CaptureScreen(), IsColor(color)).Center()));
  }
}

}  // namespace
}  // namespace fenmo
