/*
 * Checks how canvases, camera viewports and backgrounds adapt to a wider, a narrower and an equal
 * screen against a 1920 by 1080 layout. One canvas takes the whole screen, while the shared one is
 * confined to the camera's adjusted viewport. Values are read through Lua and from the components
 * after a frame.
 */
#include "engine/render/camera.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

struct Case {
  ScreenSize screen;
  float windowRate;
  Vector2 canvasSize;
  Rect viewport;
  float stretch;
};

class ScreenAdaptationTest : public EngineTest, public testing::WithParamInterface<Case> {};

TEST_P(ScreenAdaptationTest, FitsTheReferenceLayout) {
  const Case& expected = GetParam();
  SetScreen(expected.screen);
  Spawn(R"({"components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "FixScreenRatio"},
                           {"type": "GetCanvasSize"}]})");
  SceneObject& shared = Spawn(R"({"children": [{"name": "eye", "components": [{"type": "Camera"}]},
    {"name": "ui", "components": [{"type": "Canvas", "renderMode": "Camera", "worldCamera": "../eye"},
                                  {"type": "CanvasScaler"}, {"type": "FixScreenRatioShare"}, {"type": "GetCanvasSize"}]}]})");
  constexpr auto background = R"({"components": [{"type": "UIStretchAdaptater"}]})";
  Spawn(background);
  RunFrames();

  auto number = [&](const std::string& name) { return std::stof(Lua("return " + name)); };
  EXPECT_FLOAT_EQ(number("FixScreenRatio.windowRate"), expected.windowRate);
  EXPECT_FLOAT_EQ(number("FixScreenRatio.screenRate"), 1.7777778f);
  // Both canvases carry GetCanvasSize, but the values expected are those of the full one.
  EXPECT_THAT(Vector2(number("GetCanvasSize.Ins.canvasSizeX"), number("GetCanvasSize.Ins.canvasSizeY")),
              IsNear(expected.canvasSize));
  Rect viewport = shared.GetComponentInChildren<Camera>()->rect;
  EXPECT_THAT(viewport.Min(), IsNear(expected.viewport.Min()));
  EXPECT_THAT(viewport.Size(), IsNear(expected.viewport.Size()));
  EXPECT_THAT(shared.GetTransform().Find("ui")->LocalRect().Size(), IsWithin(0.01f, Vector2(1920, 1080)));

  // A background created after this change must still use the stretch found for the first screen.
  SetScreen({100, 900});
  EXPECT_THAT(Spawn(background).GetTransform().LocalScale(),
              IsNear(Vector3(expected.stretch, expected.stretch, 1)));
}

// At 2400 wide, 1920 / 2400 leaves a viewport of 0.8 with margins of 0.1, and the stretch is 1.25.
// At 1440 by 1080, the ratio 1.3333 / 1.7778 gives 0.75.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenAdaptationTest,
    testing::Values(Case{{2400, 1080}, 1, {2400, 1080}, {0.1f, 0, 0.8f, 1}, 1.25f},
                    Case{{1440, 1080}, 0.75f, {1920, 1440}, {0, 0.125f, 1, 0.75f}, 1.3333f},
                    Case{{1920, 1080}, 1, {1920, 1080}, {0, 0, 1, 1}, 1}));

}  // namespace
}  // namespace fenmo
