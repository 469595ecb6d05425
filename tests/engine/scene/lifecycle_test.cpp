/*
 * Builds small scenes whose components write their hooks into one shared string, runs frames, and
 * compares that string with the exact order expected. TakeEvents empties the string as it reads,
 * so each comparison covers just the steps since the last one. Activity passed down from parents,
 * changes made during a frame, waiting routines and fixed steps are tried in turn.
 */
#include "base/error.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

std::string events;

std::string TakeEvents() { return std::exchange(events, {}); }

struct Witness : Component {
  std::function<void()> eachFrame;

  void Note(const char* hook) { events += Name() + hook + " "; }
  void OnCreate() override { Note(".create"); }
  void OnEnable() override { Note(".enable"); }
  void OnStart() override { Note(".start"); }
  void OnFrame() override {
    Note(".frame");
    if (eachFrame) eachFrame();
  }
  void OnDisable() override { Note(".disable"); }
  void OnDestroy() override { Note(".destroy"); }
};

Witness& Watch(const char* name, Transform* parent = nullptr) {
  return SceneObject::Create(name, parent).AddComponent<Witness>();
}

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, HooksFollowActivityDownTheTree) {
  SceneObject& root = SceneObject::Create("root");
  root.SetActive(false);
  Handle<Witness> a = Watch("a", &root.GetTransform());
  Witness& b = Watch("b", &a->GetTransform());
  b.SetEnabled(false);
  Watch("never", &root.GetTransform()).Owner().SetActive(false);
  RunFrames();
  EXPECT_EQ(TakeEvents(), "");

  // b is disabled, so it is created with its parent but gets no enable, start or frame. The object
  // called "never" is inactive itself and logs nothing, even when the root is destroyed.
  root.SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeEvents(), "a.create a.enable b.create a.start a.frame ");

  root.SetActive(false);
  b.SetEnabled(true);
  root.SetActive(true);
  // Destruction is deferred: the handle stays valid until the next frame has run its hooks. a is
  // not started again after its second enable, while b starts for the first time.
  Destroy(root);
  EXPECT_TRUE(a);
  RunFrames();
  EXPECT_EQ(TakeEvents(),
            "a.disable a.enable b.enable b.start a.frame b.frame a.disable a.destroy b.disable b.destroy ");
  EXPECT_FALSE(a);
  EXPECT_THAT(ErrorOf([&] { a->Name(); }), HasSubstr("Witness is missing or has been destroyed"));
}

TEST_F(LifecycleTest, AHookMayFailOrChangeTheListBeingWalked) {
  Witness& a = Watch("a");
  Witness& b = Watch("b");
  Watch("c").eachFrame = [] { throw Error("c failed"); };
  Watch("d");
  RunFrames();
  a.eachFrame = [&] {
    DestroyImmediate(a.Owner());
    DestroyImmediate(b);
    // e is created and enabled at once, but its start and first frame wait for the next frame.
    Watch("e");
  };
  TakeEvents();
  RunFrames(2);
  EXPECT_EQ(TakeEvents(),
            "a.frame a.disable a.destroy b.disable b.destroy e.create e.enable c.frame d.frame e.start "
            "c.frame d.frame e.frame ");
  // The same error from the same place is written once, and then counted.
  EXPECT_EQ(TakeErrors(), "c failed\n");
  // c fails in three frames: the first error is written, the other two are counted.
  ReportRepeatedErrors(true);
  EXPECT_THAT(TakeErrors(), testing::StartsWith("c failed (the same error 2 more times in "));
}

struct Runner : Component {};

RoutineOf<int> Halve(int number) {
  co_await WaitSeconds(0.1);
  if (number % 2) throw Error("odd");
  co_return number / 2;
}

Routine HalveAll(int number) {
  while (true) {
    number = co_await Halve(number);
    events += fmt::format("{}@{} ", number, Time::FrameCount());
  }
}

TEST_F(LifecycleTest, RoutinesNestFollowTheTimeScaleAndStopWithTheirOwner) {
  SceneObject::Create("runs").AddComponent<Runner>().StartRoutine(HalveAll(12));
  SceneObject& stopped = SceneObject::Create("stopped");
  stopped.AddComponent<Runner>().StartRoutine(HalveAll(64));
  stopped.SetActive(false);
  stopped.SetActive(true);

  // A wait of 0.1 seconds ends at frame 5. At half speed it takes ten frames, so 3 arrives at
  // frame 15. Halving 3 then throws through the co_await, which ends the loop. The 64 never shows
  // up, since switching its object off stopped the routine for good.
  RunFrames(5);
  Time::SetScale(0.5);
  RunFrames(30);
  EXPECT_EQ(TakeEvents(), "6@5 3@15 ");
  EXPECT_EQ(TakeErrors(), "odd\n");
}

TEST_F(LifecycleTest, FixedStepsKeepTheirRateWhateverTheFrameRate) {
  Lua("steps = 0; Engine.OnFixedStep(function(dt) steps = steps + 1; assert(dt == 0.02) end)");
  Time::ForceStep(1.0 / 30);
  // Thirty frames of 1/30 second make one second, which holds 1 / 0.02 = 50 steps.
  RunFrames(30);
  EXPECT_EQ(Lua("return steps"), "50");
}

}  // namespace
}  // namespace fenmo
