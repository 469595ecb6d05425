/*
 * Puts components that change materials, render queues or particle sizes on objects built from
 * JSON, drives them through Lua or sent messages, and judges them by the captured screen. The
 * fixture writes the atlas, sprite and material files before the base set-up runs, then adds a
 * camera that makes one unit one pixel. An expected rectangle is therefore the centre (640, 360)
 * plus the object's position, less half its size. Particle tests share one motionless red spark,
 * so a change in the red bounds comes from the component under test.
 */
#include "engine/render/particle_system.h"
#include "engine/toolkit/graphic.h"
#include "support/pixels.h"
#include "support/ui_fixture.h"
#include "ui/effects/mask_particle.h"

namespace fenmo {
namespace {

class MaterialEffects : public UiTest {
 protected:
  void SetUp() override {
    PutAppFile("Builtin/atlas.png", Picture(1024, 512, {0, 0, 255}).EncodePng());
    PutAppFile("Builtin/cell.sprite.json", R"({"texture": "atlas", "rect": [256, 0, 128, 64]})");
    PutAppFile("Builtin/flow.material.json", R"({"shader": "UI/FlowLight"})");
    UiTest::SetUp();
    // One pixel to the unit, with the origin at (640, 360).
    Spawn(R"({"position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 360}]})");
  }

  static Rect Red() { return BoundsOfPixels(CaptureScreen(), IsColor("#ff0000")); }

  // One red particle of 200 by 200 that stays where it is.
  static constexpr const char* spark =
      R"({"name": "Spark", "components": [{"type": "ParticleSystem", "rate": 0,
      "burst": 1, "startSpeed": 0, "startSize": 200, "startColor": "#ff0000"}]})";
};

TEST_F(MaterialEffects, GrayIsGrayAndRemembersItAcrossThePool) {
  auto& image = Show(R"({"components": [{"type": "Image", "color": "#ff0000"}, {"type": "Gray"}]})")
                    .RequireComponent<Graphic>();
  EXPECT_THAT(CaptureScreen().At(640, 360), IsColor("#ff0000"));
  Lua("ui:GetComponent('Gray'):EnableGray()");
  // Gray is the weighted brightness of the colour: pure red gives 0.299 * 255, about 76, which is
  // 4c in each channel.
  EXPECT_THAT(CaptureScreen().At(640, 360), IsColor("#4c4c4c"));

  Handle<Material> first = image.GetMaterial();
  image.Owner().SetActive(false);
  // Going inactive gives the material back. The next Gray image must receive this same one, yet
  // show its own green, so the gray setting may not stay behind in the pooled material. The first
  // image has to restore its gray when it is active again.
  EXPECT_FALSE(image.GetMaterial());
  auto& other = Show(R"({"rect": {"position": [200, 0]},
                         "components": [{"type": "Image", "color": "#00ff00"}, {"type": "Gray"}]})");
  EXPECT_EQ(other.RequireComponent<Graphic>().GetMaterial(), first);
  image.Owner().SetActive(true);
  EXPECT_THAT(CaptureScreen().At(640, 360), IsColor("#4c4c4c"));
  EXPECT_THAT(CaptureScreen().At(840, 360), IsColor("#00ff00"));
}

TEST_F(MaterialEffects, ParticlesStopAtTheMaskAndFollowItOnRequest) {
  SceneObject& effect =
      Spawn(fmt::format(R"({{"components": [{{"type": "MaskParticle", "maskRectTr": "Window"}}],
      "children": [{{"name": "Window", "rect": {{"size": [60, 40]}}}}, {}]}})",
                        spark));
  RunFrames();
  // The window of 60 by 40 cuts the larger spark: 640 - 30 = 610 and 360 - 20 = 340.
  EXPECT_EQ(Red(), (Rect{610, 340, 60, 40}));
  // Masking must not change the shader of the default material, which other objects share.
  EXPECT_TRUE(Material::Default().UsesShader("Default"));

  Child(effect, "Window").SetAnchoredPosition({100, 0});
  RunFrames();
  EXPECT_EQ(Red(), (Rect{610, 340, 60, 40}));
  effect.Send("SetMaskUpdate", {"true"});
  RunFrames();
  // The window now spans 710 to 770, but the spark ends at 740, which leaves 30 pixels.
  EXPECT_EQ(Red(), (Rect{710, 340, 30, 40}));

  effect.Send("SetMaskUpdate", {"false"});
  // A new mask rectangle takes effect even while following is switched off.
  effect.Send("SetMaskRectTr", {.object = Spawn(R"({"rect": {"size": [20, 10]}})")});
  RunFrames();
  EXPECT_EQ(Red(), (Rect{630, 355, 20, 10}));
}

TEST_F(MaterialEffects, TheRenderQueuePutsAnEffectOverALaterOne) {
  SceneObject& effect = Spawn(fmt::format(R"({{"components": [{{"type": "SetRenderQueue", "m_queue": 3100}}],
      "children": [{}, {{"name": "Off", "active": false, "components": [{{"type": "ParticleSystem"}}]}}]}})",
                                          spark));
  Spawn(ReplaceAll(spark, "#ff0000", "#00ff00"));
  RunFrames();
  EXPECT_EQ(Red(), (Rect{540, 260, 200, 200}));
  auto& off = Child(effect, "Off").Owner().RequireComponent<Renderer>();
  // The inactive child keeps queue 3000, while the order in layer set below does reach it.
  EXPECT_EQ(off.SharedMaterial()->RenderQueue(), 3000);

  for (const char* operation : {"AdjustOrderInLayer", "UpdateWorldPosition", "UpdateWorldPosition"})
    effect.Send(operation);
  EXPECT_EQ(off.SortingOrder(), 10);
  // The two position updates together move the spark by 20 along both axes, from (540, 260).
  EXPECT_EQ(Red(), (Rect{560, 280, 200, 200}));
}

TEST_F(MaterialEffects, TheLightFlowsOverASpriteOfAnAtlas) {
  Show(R"({"components": [{"type": "Image", "sprite": "cell", "material": "flow"},
                          {"type": "SetFlowTexMaterial", "tintCol": "#ff0000", "width": 0.2, "amScale": 0}]})");
  // The rates are the sprite's rectangle as shares of the 1024 by 512 atlas: 128 / 1024, 64 / 512,
  // 256 / 1024 and 0 / 512. The mixed comma characters are part of the logged text.
  EXPECT_THAT(Log(), HasSubstr(" widthRate0.125, heightRate0.125， xOffsetRate0.25， yOffsetRate0\n"));
  // A pass of 120 pixels takes two seconds, and is halfway after one.
  auto band = [] { return BoundsOfPixels(CaptureScreen(), IsColor("#ff00ff", 60)).Center().x; };
  RunFrames(49);
  EXPECT_NEAR(band(), 640, 2);
  // At 60 pixels a second, 25 frames of 0.02 seconds carry the band 30 pixels on.
  RunFrames(25);
  EXPECT_NEAR(band(), 670, 2);
}

TEST_F(MaterialEffects, TheScalerScalesTheObjectOrOnlyItsParticles) {
  for (bool alsoObject : {true, false}) {
    SceneObject& effect = Spawn(fmt::format(
        R"({{"name": "Effect", "components": [{{"type": "ParticleScaler"}}], "children": [{}]}})", spark));
    Lua(fmt::format(R"(local scaler = Engine.SceneObject.Find("Effect"):GetComponent("ParticleScaler")
                       scaler.particleScale, scaler.alsoScaleGameobject = 0.5, {})",
                    alsoObject));
    // Copied before a frame has run, and copied again after the scaling was applied. A second
    // scaling would leave the spark 50 wide instead of 200 * 0.5 = 100.
    SceneObject& before = Instantiate(effect);
    RunFrames(2);
    DestroyImmediate(effect);
    SceneObject& after = Instantiate(before);
    DestroyImmediate(before);
    RunFrames(2);
    EXPECT_EQ(Red(), (Rect{590, 310, 100, 100})) << "copies are scaled once";
    EXPECT_EQ(after.GetTransform().LocalScale().x, alsoObject ? 0.5f : 1);
    // Removed so that the next turn finds no red but its own.
    DestroyImmediate(after);
  }
}

}  // namespace
}  // namespace fenmo
