/*
 * Checks the scripted helpers for paths, lightning, body effects, shadows and video on objects
 * that come from JSON or are created by the test. Where a helper reports through a callback, the
 * tests pass on to `hear` and read the collected text with Heard after stepping frames. VideoTest
 * writes its own tiny films before the engine starts.
 */
#include "base/binary_io.h"
#include "engine/render/sprite.h"
#include "engine/toolkit/image.h"
#include "support/ui_fixture.h"

namespace fenmo {
namespace {

using EffectApiTest = UiTest;

TEST_F(EffectApiTest, PathsAreTurnedMovedAndReported) {
  Show(
      R"({"components": [{"type": "TweenPath", "playOnStart": false, "duration": 0.2, "waypoints": [[1, 2, 3], [-4, 0, 1]]}]})");
  Lua("path = ui:GetComponent('TweenPath')");
  // Reversing negates x and y but keeps z and the order of the points.
  EXPECT_EQ(Lua("return #Util.ReversePath{}, unpack(Util.ReversePath(path.waypoints))"),
            "0, (-1.00, -2.00, 3.00), (4.00, 0.00, 1.00)");
  // The offset changes the path itself, so two calls add up, 1 + 2 * 10 = 21, and z is left alone.
  EXPECT_EQ(Lua("local by = Engine.Vector3(10, 20, 30) Util.OffsetPath(path, by) return "
                "Util.OffsetPath(path, by)[1]"),
            "(21.00, 42.00, 3.00)");
  // The second handler replaces the first; if `error` stayed, it would raise at the first
  // waypoint.
  Lua("local tween = path:Play() Util.TweenOnWaypointChange(tween, error) Util.TweenOnWaypointChange(tween, "
      "hear)");
  RunFrames(12);
  EXPECT_EQ(Heard(), "0; 1");
}

TEST_F(EffectApiTest, LightningAndBodyEffectsArePlaced) {
  Transform& effect = SceneObject::Create("effect").GetTransform();
  Lua(R"(effect, a, b = Engine.SceneObject.Find("effect"), Engine.SceneObject.New(), Engine.SceneObject.New()
         b.transform.position = {x = 3, y = 4})");
  // From (0, 0) to (3, 4) the angle is atan(4 / 3) = 53.13 degrees and the middle is (1.5, 2).
  // Swapping the ends must not turn the effect round to 233.13.
  for (const char* call : {"Util.ShandianLian(a, b, effect)", "Util.ShandianLian(b, a, effect)"}) {
    Lua(call);
    EXPECT_THAT(effect.LocalEulerAngles(), IsNear(Vector3(0, 0, 53.130f)));
    EXPECT_THAT(effect.SizeDelta(), IsNear(Vector2(2700, 216)));
    EXPECT_THAT(effect.Position(), IsNear(Vector3(1.5f, 2, 0)));
  }

  Lua("camera = b:AddComponent('Camera')");
  // The pitch of 30 becomes a roll of 30, or of 180 - 30 = 150 when the yaw is 270. The given z of
  // 99 is not used.
  for (auto [yaw, roll] : {std::pair(0, 30), {90, 30}, {270, 150}}) {
    Lua(fmt::format("a.transform.localEulerAngles = Engine.Vector3(30, {}, 0)", yaw));
    Lua("Util.BodyEffect(effect, Engine.Vector3(3, 4, 99), camera, a)");
    EXPECT_THAT(effect.Position(), IsNear(Vector3(3, 4, 5)));
    EXPECT_THAT(effect.EulerAngles(), IsWithin(0.01f, Vector3(0, 180, roll))) << yaw;
  }
}

TEST_F(EffectApiTest, AFishGetsOneShadowThatFollowsItsFrames) {
  SceneObject& holder =
      Show(R"({"children": [{"name": "fish", "rect": {"position": [5, 5], "size": [200, 50]},
                                               "components": [{"type": "Image"}, {"type": "Animator"}]}]})");
  // The second call returns the first one's shadow unchanged, so the alpha checked below is 0.5
  // and not 1.
  EXPECT_EQ(Lua(R"(local fish = ui.transform:Find("fish"):GetComponent("Image")
                   local shade = Util.AddFinshShade(fish, ui.transform, -10, 0.5)
                   return shade == Util.AddFinshShade(fish, ui.transform, 1, 1), shade.transform == ui.transform:GetChild(1),
                          shade:GetComponent("Animator"), shade.transform.localPosition, shade.transform.localScale)"),
            "true, true, nil, (5.00, -15.00, 0.00), (0.80, 0.80, 0.80)");
  auto frame = std::make_shared<Sprite>(std::make_shared<Texture>(2, 2));
  Child(holder, "fish").Owner().RequireComponent<Image>().SetSprite(frame);
  RunFrames(2);
  const auto& shade = Child(holder, "shade").Owner().RequireComponent<Image>();
  EXPECT_EQ(shade.GetSprite().Get(), frame.get());
  EXPECT_EQ(shade.GetColor(), (Color{0, 0, 0, 0.5f}));
}

class VideoTest : public UiTest {
 protected:
  void SetUp() override {
    BinaryWriter film;
    auto numbers = [&](std::initializer_list<uint32_t> words) {
      for (uint32_t word : words) film.Write(word, std::endian::big);
    };
    // A box's size includes its own header of eight bytes: mvhd has 8 + 20 = 28, and moov around
    // it 8 + 28 = 36.
    for (auto [size, type] : {std::pair(8u, "ftyp"), {36, "moov"}, {28, "mvhd"}}) {
      numbers({size});
      film.WriteBytes(type);
    }
    // The last two numbers are 600 units a second and a duration of 60 units, which is 0.1
    // seconds.
    numbers({0, 0, 0, 600, 60});
    PutAppFile("Builtin/intro.mp4", film.Written());
    // Thirty bytes end inside mvhd, before its time scale.
    PutAppFile("Builtin/torn.mp4", film.Written().substr(0, 30));
    StartEngine();
  }
};

TEST_F(VideoTest, EachHandlerHearsEveryEndOfTheClip) {
  Show(
      R"({"components": [{"type": "VideoPlayer", "clip": "intro", "isLooping": true, "playOnEnable": false}]})");
  Lua(R"(player = ui:GetComponent("VideoPlayer")
         for i = 1, 2 do Util.VideoLoopPointReached(player, function() hear(i) end) end
         player:Play())");
  // The clip lasts five frames, so nine frames hold one end. Both handlers hear it, as here they
  // add up.
  RunFrames(9);
  EXPECT_EQ(Heard(), "1; 2");
  Lua("player.isLooping = false");
  RunFrames(20);
  EXPECT_EQ(Heard(), "1; 2");
  EXPECT_EQ(Lua("return player.clip.length, player.isPlaying, Engine.Load('torn', 'VideoClip')"),
            "0.1, false, nil");
  EXPECT_THAT(TakeErrors(), HasSubstr("torn.mp4"));
}

}  // namespace
}  // namespace fenmo
