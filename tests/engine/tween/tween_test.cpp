/*
 * Runs tweens on a clock that moves 0.02 seconds a frame, so a duration of 0.2 takes ten frames
 * and the expected values can be worked out by hand. A tween is created, configured through
 * chained setters and advanced by RunFrames; afterwards the tests read the target or what the
 * callbacks recorded. A position tween with no ease set follows the quadratic ease-out 1 - (1 -
 * t)^2, which gives 0.75 at half time.
 */
#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/typewriter.h"
#include "engine/tween/value_tweens.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

class TweenTest : public EngineTest {
 protected:
  static Transform& NewTransform() { return SceneObject::Create("Thing").GetTransform(); }
};

// Worked out from the published easing equations, each form from its own formula.
TEST(EaseTest, NumbersMatchThePublishedCurves) {
  constexpr double atThreeTenths[] = {0.510000,  0.300000, 0.108993,  0.453990, 0.206107, 0.090000,  0.510000,
                                      0.180000,  0.027000, 0.657000,  0.108000, 0.008100, 0.759900,  0.064800,
                                      0.002430,  0.831930, 0.038880,  0.007812, 0.875000, 0.031250,  0.046061,
                                      0.714143,  0.100000, -0.003906, 0.875000, 0.023939, -0.080200, 0.907132,
                                      -0.078833, 0.069375, 0.680625,  0.045000};
  // The index is the Ease number, so the order of the table must match the enum: entry 5 holds 0.3
  // * 0.3 = 0.09.
  for (int number = 0; number < std::ssize(atThreeTenths); ++number) {
    EXPECT_NEAR(Eased(Ease(number), 0.3), atThreeTenths[number], 1e-5) << number;
  }
  // At 0.3 an in-out curve is still in its first half. This covers the second half, where the back
  // curve overshoots 1.
  EXPECT_NEAR(Eased(Ease::InOutBack, 0.8), 1.092556, 1e-5);
  // The range reaches past both ends of the table: unlisted numbers must finish at exactly 1 too,
  // or a tween would miss its target.
  for (int number = -1; number <= 38; ++number) EXPECT_EQ(Eased(Ease(number), 1), 1) << number;
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  Transform& scaled = NewTransform();
  Transform& unscaled = NewTransform();
  int completions = 0;
  TweenPosition(scaled, {8, 0, 0}, 0.2);
  Handle<Tween> tween =
      TweenScale(unscaled, Vector3(5), 0.2).SetUnscaled(true).OnComplete([&] { ++completions; });
  Time::SetScale(0);
  // Nine frames make 0.18 of the 0.2 seconds; the tenth completes the tween.
  RunFrames(9);
  EXPECT_EQ(completions, 0);
  RunFrames(1);
  EXPECT_EQ(unscaled.LocalScale(), Vector3(5));
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(scaled.Position(), Vector3());

  Time::SetScale(1);
  RunFrames(5);
  EXPECT_THAT(scaled.Position(), IsNear(Vector3(6, 0, 0)));  // Quadratic out, at half time.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FromJumpsAndReturnsInWholeSteps) {
  Transform& transform = NewTransform();
  transform.SetAnchoredPosition({1, 1});
  // From() swaps the ends and puts the transform at 11 before any frame has run. Steps of 10 / 3
  // then give 7.67 and 4.33, which snapping rounds to 8 and 4.
  TweenAnchoredPosition(transform, {11, 1}, 0.06).SetEase(Ease::Linear).SetSnapping(true).From();
  for (float x : {11, 8, 4, 1, 1}) {
    EXPECT_EQ(transform.AnchoredPosition(), Vector2(x, 1));
    RunFrames();
  }
}

TEST_F(TweenTest, AKilledOrOrphanedTweenCallsNothingAndLetsGoOfItsCallbacks) {
  auto calls = std::make_shared<int>();
  auto count = [calls] { ++*calls; };
  // Two holders at this point: calls itself and the copy inside count. A registered callback adds
  // another until its tween lets go of it.
  long holders = calls.use_count();
  Transform& doomed = NewTransform();
  Handle<Tween> killed = TweenNumber(0, 1, 0.02, {}).OnComplete(count).OnUpdate(count);
  TweenPosition(doomed, Vector3(1), 0.02).OnComplete(count);
  // The setter kills the tweens, its own included, in the middle of an update. The two created
  // after it would otherwise finish in the same frame, as 0.02 seconds is one frame.
  TweenNumber(0, 1, 0.02, [&](double) { Tween::KillAll(); }).OnComplete(count);
  TweenNumber(0, 1, 0.02, {}).OnComplete(count);
  TweenNumber(0, 1, 0.02, {}).OnUpdate(count);
  killed->Kill();
  DestroyImmediate(doomed.Owner());
  RunFrames(2);
  // The handle still reaches the killed tween, but a restart must neither revive it nor make it
  // keep the new callback.
  killed->Restart().OnComplete(count);
  EXPECT_EQ(*calls, 0);
  EXPECT_EQ(calls.use_count(), holders);
}

TEST_F(TweenTest, AKeptSequencePlaysInOrderAndAgain) {
  Transform& transform = NewTransform();
  std::string heard;
  Sequence& sequence = Sequence::Create();
  // SetAutoKill applies to the sequence, which Append returns, and keeps it after its end so that
  // Restart can play it again.
  sequence.Append(TweenPosition(transform, {4, 0, 0}, 0.04).OnComplete([&] { heard += "first "; }))
      .AppendInterval(0.04)
      .Append(TweenPosition(transform, {4, 2, 0}, 0.04).SetEase(Ease::Linear))
      .SetAutoKill(false)
      .OnComplete([&] { heard += "all "; });
  for (int pass = 0; pass < 2; ++pass) {
    // Two frames for each part: x eases to 3 and then 4, the interval holds it there, and y climbs
    // by 1 a frame. The last entry checks that the end is held.
    for (Vector2 expected : {Vector2(0, 0), {3, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 2}}) {
      EXPECT_THAT(Vector2(transform.Position()), IsNear(expected));
      RunFrames();
    }
    // Rewinds at once: the second pass expects (0, 0) before its first frame.
    sequence.Restart();
  }
  EXPECT_EQ(heard, "first all first all ");
}

TEST_F(TweenTest, TheTypewriterCountsCharactersAndKeepsMarkupWhole) {
  std::vector<std::string> rich, scrambled;
  // Three characters in three frames: 鱼, a and the lone <, which opens no tag and so counts as
  // text. Tags take no time, and those still open at the cut are closed.
  TweenTypewriter([&](std::string text) { rich.push_back(std::move(text)); },
                  "<color=red>鱼<b>a</b></color><", 0.06, {.rich = true})
      .SetEase(Ease::Linear);
  // Without rich the tag is plain text of three characters, and those not yet reached appear as
  // digits.
  TweenTypewriter([&](std::string text) { scrambled.push_back(std::move(text)); }, "<b>", 0.06,
                  {.scramble = true})
      .SetEase(Ease::Linear);
  RunFrames(4);
  EXPECT_THAT(rich, ElementsAre("<color=red>鱼</color>", "<color=red>鱼<b>a</b></color>",
                                "<color=red>鱼<b>a</b></color><"));
  EXPECT_THAT(scrambled,
              ElementsAre(testing::MatchesRegex("<[0-9]{2}"), testing::MatchesRegex("<b[0-9]"), "<b>"));
}

TEST_F(TweenTest, APathKeepsItsSpeedAndReportsEveryWaypointOnceALap) {
  SceneObject& object = Spawn(R"({"components": [
    {"type": "TweenPath", "duration": 0.08, "loops": 2, "waypoints": [[1, 0], [2, 0], [2, 0], [2, 6]]}]})");
  std::vector<int> reached;
  object.RequireComponent<TweenPath>().Play().OnWaypointChange([&](int index) { reached.push_back(index); });
  RunFrames(2);
  // From the origin the path is 2 + 6 = 8 units long, so half a lap covers 4: two along x and two
  // up. The repeated point adds no length but is still reported.
  EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(2, 2, 0)));
  EXPECT_THAT(reached, ElementsAre(0, 1, 2));
  RunFrames(20);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 0, 1, 2, 3));
}

TEST_F(TweenTest, ScriptsTweenWhateverHasAColour) {
  Spawn(
      R"({"name": "Thing", "components": [{"type": "SpriteRenderer"}, {"type": "Image"}, {"type": "CanvasGroup"}]})");
  // The variables without local are globals, so that a later Lua call can read them.
  Lua(R"(
    local thing = Engine.SceneObject.Find("Thing")
    sprite, image, group = thing:GetComponent("SpriteRenderer"), thing:GetComponent("Image"), thing:GetComponent("CanvasGroup")
    Engine.Sequence.New()
      :Append(Engine.Tween.Alpha(image, 0.5, 0.04))
      :Append(Engine.Tween.Alpha(group, 0.25, 0.04):SetEase(Engine.Ease.InBack))
      :OnComplete(function() done = true end))");
  auto* sprite = SceneObject::Find("Thing")->GetComponent<SpriteRenderer>();
  FlashColor(*sprite, {1, 0, 0, 1}, {}, 0.16);
  RunFrames(4);
  EXPECT_EQ(Lua("return image.color.a, group.alpha, done"), "0.5, 0.25, true");
  // Four frames are half of 0.16 seconds, which puts the sprite 0.75 of the way from red to white.
  EXPECT_EQ(sprite->color, (Color{1, 0.75f, 0.75f, 1}));
}

}  // namespace
}  // namespace fenmo
