/*
 * Checks guide masks that shrink a circular or rectangular hole in a black veil down to a target.
 * Open shows page, target and inactive veil in that order, so the veil covers the others and is
 * the object Lua knows as ui. The Util calls start the animation, and tests then read the material
 * or measure the white hole.
 */
#include "engine/toolkit/graphic.h"
#include "support/pixels.h"
#include "support/ui_fixture.h"

namespace fenmo {
namespace {

// A black veil over a white page of 1920 by 1080, with a white target of 300 by 80 in the middle.
class Spotlight : public UiTest {
 protected:
  void SetUp() override {
    PutAppFile("Builtin/circle.material.json", R"({"shader": "UI/GuideCircle"})");
    PutAppFile("Builtin/square.material.json", R"({"shader": "UI/GuideSquare"})");
    UiTest::SetUp();
    SetScreen({1920, 1080});
  }

  Material& Open(std::string_view material) {
    Show(R"({"rect": {"size": [1920, 1080]}, "components": [{"type": "Image"}]})");
    Show(R"({"name": "Target", "rect": {"size": [300, 80]}, "components": [{"type": "Image"}]})");
    SceneObject& veil =
        Show(fmt::format(R"({{"active": false, "rect": {{"size": [1920, 1080]}}, "components": [
        {{"type": "Image", "color": "#000000", "material": "{}"}}, {{"type": "GuideHighlightMask"}}]}})",
                         material));
    Lua("target, canvas = Engine.SceneObject.Find('Target'), Engine.SceneObject.Find('Canvas') zero = {x = "
        "0, y = 0}");
    return *veil.RequireComponent<Graphic>().GetMaterial();
  }

  static Rect Hole() { return BoundsOfPixels(CaptureScreen(), IsColor("#ffffff", 127)); }
};

TEST_F(Spotlight, TheCircleOpensOverTheWholeCanvasAndEndsOnItsTarget) {
  Material& material = Open("circle");
  Lua("Util.SetGuideUI(ui, target, canvas, zero, zero, 0)");
  // The starting radius is half the canvas diagonal, the root of 960² + 540², so even the corners
  // are clear.
  EXPECT_NEAR(material.GetFloat("_Silder"), 1101.45, 0.01);
  EXPECT_THAT(CaptureScreen().At(2, 2), IsColor("#ffffff"));

  // A critically damped spring has 3 / e^2 of its way left after its smoothing time.
  RunFrames(15);
  // 986.45 is the way from 1101.45 to the final radius of 115, which puts the expected value near
  // 515.5.
  EXPECT_NEAR(material.GetFloat("_Silder"), 115 + 986.45 * 0.406, 3);
  RunFrames(150);
  EXPECT_EQ(Hole(), (Rect{845, 425, 230, 230}));

  Lua("Util.SetGuideUI(ui, target, canvas, {x = 100, y = 0}, {x = 300, y = 300}, 200)");
  RunFrames(150);
  // Two circles of radius 200 are open, one at (300, 300) and one at the target's centre moved by
  // 100, (1060, 540). Together they span 100 to 1260 across and 100 to 740 upwards.
  EXPECT_EQ(Hole(), (Rect{100, 100, 1160, 640}));
}

TEST_F(Spotlight, TheRectangleEndsOnItsTargetWithDefaultsAndTheLastCirclesOffset) {
  Open("square");
  Lua("Util.SetSquareGuideUI(ui, target, canvas)");
  RunFrames(150);
  EXPECT_EQ(Hole(), (Rect{810, 500, 300, 80}));

  Lua(R"(Util.SetGuideUI(ui, target, canvas, {x = 10, y = 0}, zero, 0)
         target.transform.sizeDelta = {x = 300, y = 0}
         Util.SetSquareGuideUI(ui, target, canvas))");
  RunFrames(150);
  // The offset of 10 given to the circle still applies, moving the left edge from 810 to 820. The
  // target's height of 0 is replaced by 200, centred on 540.
  EXPECT_EQ(Hole(), (Rect{820, 440, 300, 200}));
}

TEST_F(Spotlight, WhatIsMissingIsReportedAndStartsNothing) {
  Open("circle");
  Lua("Util.SetGuideUI(target, target, canvas, zero, zero, 0) Util.SetSquareGuideUI(ui, nil, canvas)");
  EXPECT_EQ(TakeErrors(),
            "GuideErrror::GuideHighlightMask is null\nMatchGuideErrror::target || canvas is null\n");
  EXPECT_THAT(LuaError("Util.SetGuideUI(ui, canvas, canvas, zero, zero, 0)"), HasSubstr("has no Image"));
  // The failed calls must leave the veil inactive.
  EXPECT_EQ(Lua("return ui.activeSelf"), "false");
}

}  // namespace
}  // namespace fenmo
