#include "engine/anim/animator.h"

#include "engine/render/sprite.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

struct Puppet final : Component {
  void DeclareFields(Fields& field) override {
    field("color", color);
    field("sprite", sprite);
  }
  void OnFieldsAnimated() override { ++changes; }
  bool Perform(std::string_view operation, const CallArgument& argument) override {
    heard += argument.text;
    if (operation == "Vanish") DestroyImmediate(Owner());
    return true;
  }

  Color color;
  Handle<Sprite> sprite;
  int changes = 0;
  static inline std::string heard;
};

class AnimatorTest : public SandboxTest {
 protected:
  // "Idle" plays `idle`; "Hit" plays `hit` and returns.
  Animator& Start(std::string_view idle, std::string_view hit = "{}") {
    PutAppFile("Builtin/idle.anim.json", idle);
    PutAppFile("Builtin/hit.anim.json", hit);
    for (std::string name : {"a", "b"}) {
      PutAppFile("Builtin/" + name + ".svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
    }
    StartEngine();
    RegisterComponents<Puppet>();
    return Spawn(R"({"children": [{"name": "Fin", "position": [0, 0, 7]}], "components": [{"type": "Puppet"},
      {"type": "Animator", "states": [{"name": "Idle", "clip": "idle"}, {"name": "Hit", "clip": "hit", "next": "Idle"}]}]})")
        .RequireComponent<Animator>();
  }
};

TEST_F(AnimatorTest, CurvesAndFramesFollowTheClock) {
  Animator& animator = Start(R"({"frames": [{"sprites": ["a", "b"], "rate": 10}], "curves": [
    {"object": "Fin", "field": "position", "keys": [[0, [0, 0]], [0.2, [10, 20]]]},
    {"object": "Fin", "field": "active", "keys": [[0, true], [0.1, false]]},
    {"component": "Puppet", "field": "color.a", "ease": "InQuad", "keys": [[0, 0], [0.16, 1]]}]})");
  Puppet& puppet = animator.Owner().RequireComponent<Puppet>();
  Transform& fin = *animator.GetTransform().Find("Fin");
  RunFrames(4);
  EXPECT_THAT(fin.LocalPosition(), IsNear(Vector3(4, 8, 7)));
  EXPECT_TRUE(fin.Owner().ActiveSelf());
  EXPECT_EQ(puppet.color, (Color{1, 1, 1, 0.25f}));
  EXPECT_EQ(puppet.sprite->Name(), "a");

  animator.SetEnabled(false);
  RunFrames(3);
  animator.SetEnabled(true);
  animator.SetSpeed(5);
  RunFrames(2);
  EXPECT_NEAR(animator.NormalizedTime(), 1.4, 1e-6);
  EXPECT_THAT(fin.LocalPosition(), IsNear(Vector3(10, 20, 7)));
  EXPECT_FALSE(fin.Owner().ActiveSelf());
  EXPECT_EQ(puppet.sprite->Name(), "b");

  int changes = puppet.changes;
  DestroyImmediate(fin.Owner());
  RunFrames(2);
  EXPECT_EQ(puppet.changes, changes);
  animator.Owner().SetActive(false);
  EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, EventsComeOnceALapAndStatesChain) {
  Animator& animator = Start(
      R"({"loop": true, "events": [{"call": "Say", "text": "("}, {"time": 0.1, "call": "Say", "text": "]"}]})",
      R"({"events": [{"time": 0.04, "call": "Say", "text": "!"}]})");
  RunFrames(7);
  animator.Play("Idle");
  RunFrames(4);
  EXPECT_EQ(Puppet::heard, "(](](");
  EXPECT_FALSE(animator.Play("Dance"));
  animator.Play("Hit");
  RunFrames(3);
  EXPECT_EQ(Puppet::heard, "(](](!(");
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnEventMayDestroyTheObjectAndAMisfitCurveIsNamed) {
  Start(R"({"curves": [{"component": "Puppet", "field": "colour", "keys": [[0, 1]]}],
            "events": [{"call": "Vanish", "text": "bye"}, {"call": "Say", "text": "too late"}]})");
  RunFrames(2);
  EXPECT_EQ(Puppet::heard, "bye");
  EXPECT_THAT(TakeErrors(), HasSubstr("no field \"colour\""));
}

}  // namespace
}  // namespace fenmo
