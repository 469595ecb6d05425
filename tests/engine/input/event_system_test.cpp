/*
 * Posts mouse, finger and key input, runs frames and compares the handlers that were called with
 * an expected text. Every handler appends a word to one shared string, so the text shows the order
 * of calls across objects as well as their number. A caster that looks only at x stands in for
 * real hit testing, which makes the object under a pointer plain from its coordinates.
 */
#include "engine/input/event_system.h"

#include "engine/input/event_trigger.h"
#include "support/fixture.h"
#include "support/gestures.h"

namespace fenmo {
namespace {

using Change = Input::FingerChanged::Change;

std::string heard;

// Reading also empties the text, so each expectation covers only what happened since the one
// before it.
std::string Heard() { return std::exchange(heard, {}); }

struct Pressable : Component, PressHandler, ClickHandler {
  void OnPointerDown(PointerData&) override { heard += "down "; }
  void OnPointerUp(PointerData&) override { heard += "up "; }
  void OnPointerClick(PointerData&) override { heard += "click "; }
};

// A list over x 0 to 200 with a button over x 0 to 100, and a bin over x 300 to 400.
class EventSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnsureEventSystem();
    list = SceneObject::Create("list");
    button = SceneObject::Create("button", &list->GetTransform());
    bin = SceneObject::Create("bin");
    button->AddComponent<Pressable>();
    // From 200 up to 300, and from 400 on, the caster hits nothing; the tests use x = 250 as the
    // empty place.
    AddPointerCaster([this](Vector2 at) {
      return PointerHit{at.x < 100 ? button : at.x < 200 ? list : at.x >= 300 && at.x < 400 ? bin : nullptr};
    });
  }

  static void Listen(SceneObject& object, std::initializer_list<TriggerEvent> events) {
    for (TriggerEvent event : events) {
      // The event is captured by value because the loop variable is gone when the listener runs;
      // the object is captured by reference and must outlive its listener.
      object.GetOrAddComponent<EventTrigger>().AddListener(event, [&object, event](PointerData*) {
        heard += fmt::format("{}.{} ", object.Name(), NamesOf(event).NameOf(static_cast<int>(event)));
      });
    }
  }

  Handle<SceneObject> list, button, bin;
};

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnOneObject) {
  // The pointer moves about 41 pixels and still clicks, since nothing here listens for drags and
  // the release is on the button.
  Drag({50, 50}, {60, 90});
  EXPECT_EQ(Heard(), "down up click ");
  Drag({50, 50}, {250, 50});
  EXPECT_EQ(Heard(), "down up ");
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverUI());

  // Two clicks within one slow frame are still two, each in its own place.
  for (float x : {50.f, 250.f, 50.f}) {
    Input::Post(Input::MouseMoved{{x, 50}});
    Input::Post(Input::ButtonChanged{MouseButton::Left, true});
    Input::Post(Input::ButtonChanged{MouseButton::Left, false});
  }
  // Three clicks hold six button changes, so six frames leave one for each. The middle click, at
  // 250, hits nothing and adds no words.
  RunFrames(6);
  EXPECT_EQ(Heard(), "down up click down up click ");
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverUI());
}

TEST_F(EventSystemTest, ADragTakesTheGestureFromTheButtonAndEndsInADrop) {
  using enum TriggerEvent;
  // The list is the button's parent: a press on the button goes to the button, while the drag that
  // grows out of it goes up to the list.
  Listen(*list, {PotentialDrag, BeginDrag, Drag, EndDrag});
  Listen(*bin, {Drop});
  // The namespace is needed because using enum brings in an enumerator named Drag, which hides the
  // function.
  fenmo::Drag({50, 50}, {59, 50});
  EXPECT_EQ(Heard(), "down list.PotentialDrag up click ") << "below the threshold";
  fenmo::Drag({50, 50}, {350, 50}, 2);
  // The button gets its up as soon as the drag begins and no click at the release. The drop
  // reaches the bin before the list hears that its drag ended.
  EXPECT_EQ(Heard(), "down list.PotentialDrag list.BeginDrag up list.Drag list.Drag bin.Drop list.EndDrag ");
}

TEST_F(EventSystemTest, HoverScrollAndSelectionFollowThePointer) {
  using enum TriggerEvent;
  for (const auto& object : {list, bin})
    Listen(*object, {PointerEnter, PointerExit, Scroll, Select, Deselect});
  MoveMouse({50, 50});
  Input::Post(Input::WheelTurned{{0, 1}});
  RunFrames();
  // Going from the button at 50 to the list's own area at 150 causes no exit or second enter,
  // because the list already counted as entered through its child.
  Click({150, 50});
  EXPECT_EQ(Heard(), "list.PointerEnter list.Scroll list.Select ");
  Click({350, 50});
  // Leaving the window ends the hover but not the selection, so the bin hears PointerExit and no
  // Deselect.
  Input::Post(Input::MouseLeft{});
  RunFrames();
  EXPECT_EQ(Heard(), "list.PointerExit bin.PointerEnter list.Deselect bin.Select bin.PointerExit ");
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsObjectAndTheEventSystem) {
  list->AddComponent<EventTrigger>().AddListener(TriggerEvent::BeginDrag, [&](PointerData*) {
    // This also takes the button, the list's child, which is why not even an up follows the down.
    DestroyImmediate(*list);
    DestroyImmediate(EventSystem::Current()->Owner());
  });
  Drag({50, 50}, {350, 50});
  EXPECT_EQ(Heard(), "down ");
}

TEST_F(EventSystemTest, ASecondFingerCountsOnlyWithMultiTouch) {
  for (bool multiTouch : {true, false}) {
    Input::SetMultiTouchEnabled(multiTouch);
    // Finger 3 rests on nothing and stays down while finger 4 taps the button, so the tap counts
    // only if a second finger is heeded.
    Input::Post(Input::FingerChanged{3, Change::Down, {250, 50}});
    Input::Post(Input::FingerChanged{4, Change::Down, {50, 50}});
    Input::Post(Input::FingerChanged{3, Change::Up, {250, 50}});
    Input::Post(Input::FingerChanged{4, Change::Up, {50, 50}});
    RunFrames(5);
    EXPECT_EQ(Heard(), multiTouch ? "down up click " : "");
    EXPECT_TRUE(Input::Touches().empty());
  }
}

TEST_F(EventSystemTest, OnAndroidTheMouseIsAFinger) {
  platform.kind = PlatformKind::Android;
  SetPlatform(platform);
  MoveMouse({50, 50});
  // A mouse that moves without being pressed is no touch, so there is no pointer over the button
  // until PressAt.
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverUI());
  PressAt({50, 60});
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].position, Vector2(50, 60));
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverUI());
  ReleaseMouse();
  EXPECT_EQ(Heard(), "down up click ");
}

TEST_F(EventSystemTest, ATapShorterThanAFrameIsHeldForOne) {
  TapKey(Key::Escape);
  EXPECT_TRUE(Input::StateOf(Key::Escape).held);
  RunFrames();
  EXPECT_FALSE(Input::StateOf(Key::Escape).held);
}

}  // namespace
}  // namespace fenmo
