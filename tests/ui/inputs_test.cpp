/*
 * Plays mouse input against the small input components and compares what their callbacks report to
 * Lua or C++. A test shows one target, hooks its callbacks, then presses, drags or clicks and
 * reads what was heard, in order. The last test calls the UIEvent helpers from Lua and also reads
 * the log.
 */
#include "engine/anim/animator.h"
#include "support/ui_fixture.h"
#include "ui/inputs/button_extension.h"

namespace fenmo {
namespace {

class InputsTest : public UiTest {
 protected:
  // Lua knows the component as `it`.
  SceneObject& ShowTarget(std::string_view type, std::string_view more = "") {
    // `more` goes in front of the tested component, so each component in it needs a comma of its
    // own at the end.
    SceneObject& object = Show(fmt::format(
        R"({{"name": "target", "components": [{{"type": "Image"}}, {} {{"type": "{}"}}]}})", more, type));
    Lua(fmt::format("it = ui:GetComponent('{}')", type));
    return object;
  }
};

TEST_F(InputsTest, TheDragRelayReportsMovementsAndClicks) {
  ShowTarget("UIDragEvent");
  Lua(R"(assert(UIDragEvent.Get(ui) == it)
         for _, name in ipairs({"OnDragbegin", "OnDrags", "OnDragend", "OnClick"}) do
           it[name] = function(object, delta) hear(name, delta and delta.x or object.name) end
         end)");
  // Two steps of 40 each: the first one both begins the drag and counts as a movement. The end and
  // the click come without a delta, so the object's name is heard. The drag's own release gives no
  // click.
  Drag(middle, middle + Vector2(80, 0), 2);
  Click(middle);
  EXPECT_EQ(Heard(), "OnDragbegin 40; OnDrags 40; OnDrags 40; OnDragend target; OnClick target");
}

TEST_F(InputsTest, ALongPressFiresOnceAfterMoreThanHalfASecond) {
  int fired = 0;
  ShowTarget("ButtonExtension").RequireComponent<ButtonExtension>().onPress.Add([&] { ++fired; });
  // `fired` is not reset, so the numbers add up. At 0.02 seconds a frame, 25 frames are exactly
  // half a second and too few, and 26 are enough; 90 frames fire only once more, however long the
  // press goes on.
  for (auto [frames, expected] : {std::pair{20, 0}, {25, 0}, {26, 1}, {90, 2}}) {
    PressAt(middle);
    RunFrames(frames);
    ReleaseMouse();
    EXPECT_EQ(fired, expected) << frames;
  }
}

TEST_F(InputsTest, PressesAreTimedAndRelayed) {
  ShowTarget("ButtonPointDown", R"({"type": "Slider"}, {"type": "onSlider"},)");
  Lua(R"(it.onPressDown = function() hear(it:IsPointerDown()) end
         it.onPressUp = function(held) hear(it:IsPointerDown(), ("%.2f"):format(held)) end
         local relay = ui:GetComponent("onSlider")
         relay.onSliderDown, relay.onSliderUp = function() hear("grip") end, function() hear("let go") end)");
  PressAt(middle);
  // The held time comes to 0.30, which is 15 frames of 0.02 seconds: these 14 and one that passes
  // with the press or the release. The button already counts as up when onPressUp is called.
  RunFrames(14);
  ReleaseMouse();
  EXPECT_EQ(Heard(), "grip; true; let go; false 0.30");
  EXPECT_THAT(Log(), HasSubstr("Util.Onslider\nUtil.Onslider Down  \nUtil.Onslider Up  \n"));
}

TEST_F(InputsTest, ASwipeIsReportedOnceBeyondATwentiethOfTheScreen) {
  SetScreen({1080, 720});
  const Vector2 start = CenterOf(ShowTarget("MyDrag"));
  Lua("it:setFunc(hear)");
  // A twentieth of 1080 is 54, which is still too short, and 55 is enough. To the right gives
  // true; to the left, or straight up, gives false.
  const std::pair<Vector2, const char*> cases[] = {
      {{54, 0}, ""}, {{55, 0}, "true"}, {{-300, 0}, "false"}, {{0, 60}, "false"}};
  for (auto [travel, expected] : cases) {
    Drag(start, start + travel);
    EXPECT_EQ(Heard(), expected);
  }
}

TEST_F(InputsTest, AnAnimatedButtonPlaysItsStatesIfItCan) {
  auto& animator = ShowTarget("ButtonAnimation", R"({"type": "Animator",
      "states": [{"name": "Up"}, {"name": "Down"}, {"name": "Normal"}, {"name": "Jump"}]},)")
                       .RequireComponent<Animator>();
  EXPECT_EQ(animator.CurrentState(), "Normal");
  PressAt(middle);
  EXPECT_EQ(animator.CurrentState(), "Down");
  ReleaseMouse();
  EXPECT_EQ(animator.CurrentState(), "Up");
  Lua("it:SetIsJump(true) it.Click = ButtonAnimation.DClick(function(object) hear(object.name) end)");
  Click(middle);
  EXPECT_EQ(animator.CurrentState(), "Jump");
  // Without its animator the button has no state to play, but the click must still reach the
  // script, so the name is heard a second time.
  DestroyImmediate(animator);
  Click(middle);
  EXPECT_EQ(Heard(), "target; target");
}

TEST_F(InputsTest, UIEventBindsWhatIsThereAndLogsWhatIsNot) {
  ShowTarget("Toggle", R"({"type": "Slider"}, {"type": "InputField"}, {"type": "VerticalLayoutGroup"},)");
  Lua(R"(local at = ui.transform
         for _, kind in ipairs({"Toggle", "Toggle", "SliderOn", "InputFieldOn"}) do
           UIEvent["Add" .. kind .. "ValueChange"](at, hear)
         end
         it.isOn = true
         ui:GetComponent("Slider").value = 0.5
         ui:GetComponent("InputField").text = "fish"
         UIEvent.SetVerticalLayoutGroupSpacing(at, 7)
         hear(ui:GetComponent("LayoutGroup").spacing)
         UIEvent.AddToggleValueChange(at.parent, hear)
         UIEvent.AddSliderOnValueChange(nil, hear)
         UIEvent.SetScrollRectHorizontalNormalizedPosition(at, 1))");
  // The toggle's listener was added twice and is called twice: adding does not replace. The object
  // above has no toggle, which passes without a word in the log, whereas a nil transform is
  // logged.
  EXPECT_EQ(Heard(), "true; true; 0.5; fish; 7");
  EXPECT_THAT(Log(), Not(HasSubstr("AddToggleValueChange")));
  EXPECT_THAT(Log(), HasSubstr("function AddSliderOnValueChange is error: "));
  EXPECT_THAT(Log(), HasSubstr("function SetScrollRectHhorizontalNormalizedPosition is error: "));
}

}  // namespace
}  // namespace fenmo
