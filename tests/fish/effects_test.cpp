/*
 * Exercises components that switch child objects on and off, a camera shake and an image that
 * follows another. With() builds an object whose children a to f stand for effects, Lua calls or
 * passing frames trigger the component, and Shown() turns the visible children into a string such
 * as "abd". A frame lasts 0.02 seconds, which converts delays into frame numbers.
 */
#include "fish/cam_shake.h"
#include "fish/fish_shade.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

class EffectsTest : public EngineTest {
 protected:
  // An object with that component over the children a and b and the hidden c to f.
  SceneObject& With(std::string_view component) {
    SceneObject& object = Spawn(R"({"name": "Effect", "components": [)" + std::string(component) +
                                R"(], "children": [{"name": "a"}, {"name": "b"},
      {"name": "c", "active": false}, {"name": "d", "active": false}, {"name": "e", "active": false}, {"name": "f", "active": false}]})");
    return object;
  }

  static std::string Shown(SceneObject& object) {
    std::string names;
    for (const Transform* child : object.GetTransform().Children()) {
      if (child->Owner().ActiveInHierarchy()) names += child->Name();
    }
    return names;
  }
};

TEST_F(EffectsTest, QualityThinsAnEffectOutAtItsCreation) {
  // Level 3 keeps a and b and reveals c and d. Level 2 loses the high entries a and c, and level 1
  // the middle ones as well. The null in highList has to be skipped.
  for (auto [level, expected] : {std::pair{3, "abcd"}, {2, "bd"}, {1, ""}}) {
    // Set before the object exists, since the choice is made at its creation.
    Lua(fmt::format("EffectLod.LodLevel = {}", level));
    EXPECT_EQ(
        Shown(With(
            R"({"type": "EffectLod", "highList": [null, "a"], "middleList": ["b"], "highShowList": ["c"], "middleShowList": ["d"]})")),
        expected);
  }
}

TEST_F(EffectsTest, OneGroupShowsAtATime) {
  auto sweep = [](SceneObject& object) {
    std::string shown = Shown(object);
    for (int number = 0; number <= 6; ++number) {
      // The component under test is the last one on the object, so one sweep serves both types.
      Lua(fmt::format("Engine.SceneObject.Find('Effect'):GetComponent('{}'):UpdateEffect({})",
                      object.Components().back()->Type().name, number));
      shown += "," + Shown(object);
    }
    // Destroyed at once, so that Find('Effect') in the next sweep cannot return this object.
    DestroyImmediate(object);
    return shown;
  };
  // The first entry is the state before any call. Groups count from 1: number 1 shows a and c, 3
  // shows d, while 0, the empty second group and numbers past the end show none. b is in no group
  // and is left alone.
  EXPECT_EQ(
      sweep(With(
          R"({"type": "EffectShowOrHide", "_Effect": [{"effects": ["a", "c"]}, {}, {"effects": ["d"]}]})")),
      "ab,b,abc,b,bd,b,b,b");
  // Here 0 to 5 pick the groups in the order listed and 6 falls back to idle. Unlike above, a and
  // b are already hidden before the first call.
  EXPECT_EQ(
      sweep(With(
          R"({"type": "TurretEffect", "enterEffects": ["a"], "idleEffects": ["b"], "attackEffects": ["c"],
    "rampageAttackEffects": ["d"], "rampageIdleEffects": ["e"], "switchEffects": ["f"]})")),
      ",a,b,c,d,e,f,b");
}

TEST_F(EffectsTest, DelayedEffectsPlayAndGo) {
  SceneObject& player =
      With(R"({"type": "DelayPlay", "effect": "a", "delay": 0.1, "interval": 0.2, "count": 3})");
  Handle<SceneObject> doomed = Spawn(R"({"components": [{"type": "DelayDestroy", "delay": 0.5}]})");
  SceneObject& effect = player.GetTransform().Find("a")->Owner();
  std::vector<int> plays;
  for (int frame = 0; frame < 50 && player.ActiveSelf(); ++frame) {
    RunFrames();
    if (effect.ActiveSelf()) plays.push_back(frame);
    // Switched off by hand, so that only a fresh start counts as the next play.
    effect.SetActive(false);
    EXPECT_EQ(static_cast<bool>(doomed), frame < 25) << frame;
  }
  // 0.1 seconds are 5 frames and 0.2 are 10, hence 5, 5 + 10 and 15 + 10.
  EXPECT_THAT(plays, ElementsAre(5, 15, 25));
  EXPECT_FALSE(player.ActiveSelf());
}

TEST_F(EffectsTest, AShakeJittersTheNearCornerAndRestoresIt) {
  SceneObject& object = With(R"({"type": "Camera"}, {"type": "CamShake", "shakeDelta": 9})");
  const Rect& viewport = object.RequireComponent<Camera>().rect;
  // The second round checks that a finished shake can be started again.
  for (int shake = 0; shake < 2; ++shake) {
    object.Send("shake");
    for (int frame = 0; frame < 9; ++frame) {
      RunFrames();
      EXPECT_NE(viewport.Min(), Vector2());
      EXPECT_THAT(viewport.Min(), IsWithin(0.011f, Vector2(0.0025f)));
      // Only the near corner moves; the far one must stay at 1.
      EXPECT_THAT(viewport.Max(), IsWithin(1e-6f, Vector2(1)));
    }
    RunFrames(2);
    EXPECT_TRUE(viewport == (Rect{0, 0, 1, 1}));
  }
}

TEST_F(EffectsTest, AShadowShowsItsFishsFrame) {
  SceneObject& fish = Spawn(R"({"components": [{"type": "Image"}],
    "children": [{"name": "shade", "components": [{"type": "Image"}, {"type": "FishShade", "targetImage": ".."}]}]})");
  // The parent's own image comes first, the shade's second.
  std::vector<Image*> images = fish.GetComponentsInChildren<Image>();
  Handle<Sprite> frame = Sprite::MakePlaceholder();
  images[0]->SetSprite(frame);
  RunFrames();
  // The shade must outlive its target and keep the last sprite it took over.
  DestroyImmediate(*images[0]);
  RunFrames();
  EXPECT_TRUE(images[1]->GetSprite() == frame);
}

}  // namespace
}  // namespace fenmo
