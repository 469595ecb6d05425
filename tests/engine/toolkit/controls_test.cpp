/*
 * Plays mouse and keyboard input against controls spawned from JSON, then checks what their
 * listeners heard and how their parts moved. Listeners are added from Lua and report through hear;
 * Heard returns the reports so far and clears them. That lets a test follow one control through
 * several gestures, each starting from the state the last one left. The control sits in the middle
 * of the screen, at (640, 360).
 */
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/text.h"
#include "support/ui_fixture.h"

namespace fenmo {
namespace {

// Records calls wired in the scene's JSON, as opposed to listeners added by a script.
struct Receiver : Component {
  std::string calls;

  bool Perform(std::string_view operation, const CallArgument& argument) override {
    calls += fmt::format("{}({}) ", operation, argument.text);
    return true;
  }
};

using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonRunsWiredCallsAndListenersUnlessSwitchedOff) {
  SceneObject& button = Show(R"({"components": [{"type": "Image"}, {"type": "CanvasGroup"},
      {"type": "Button", "onClick": [{"target": ".", "call": "Buy", "text": "gold"}]}]})");
  auto& receiver = button.AddComponent<Receiver>();
  Lua("button = ui:GetComponent('Button') button:AddClickListener(function() hear('click') end)");

  PressAt(middle);
  // The tint has to be read while the button is held, since it darkens only for the press.
  EXPECT_NEAR(button.RequireComponent<Graphic>().Tint().r, 0.78f, 0.01f);
  ReleaseMouse();
  EXPECT_EQ(Heard(), "click");

  PressAt(middle, MouseButton::Right);
  ReleaseMouse(MouseButton::Right);
  Lua("button.interactable = false");
  Click(middle);
  EXPECT_EQ(Heard(), "");

  // Removing listeners leaves the wired call in place, so the injected click is not heard but adds
  // the second "Buy(gold)".
  Lua("button.interactable = true button:RemoveClickListeners() Engine.Inject.Click({x = 640, y = 360})");
  RunFrames(2);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(receiver.calls, "Buy(gold) Buy(gold) ");
}

TEST_F(ControlsTest, AToggleFlipsItsMark) {
  SceneObject& toggle = Show(R"({"components": [{"type": "Image"}, {"type": "Toggle", "mark": "mark"}],
      "children": [{"name": "mark", "components": [{"type": "Image"}]}]})");
  auto& mark = Child(toggle, "mark").Owner().RequireComponent<Graphic>();
  Lua("toggle = ui:GetComponent('Toggle') toggle:AddValueChangedListener(hear)");
  EXPECT_FALSE(mark.Enabled());
  Click(middle);
  EXPECT_TRUE(mark.Enabled());
  // The toggle is already on, so the first assignment is silent and only the second is reported.
  Lua("toggle.isOn = true toggle.isOn = false");
  EXPECT_EQ(Heard(), "true; false");
}

TEST_F(ControlsTest, ASliderJumpsToAPressAndFollowsItsHandle) {
  SceneObject& slider = Show(R"({"rect": {"size": [200, 20]}, "components": [{"type": "Image"},
      {"type": "Slider", "fillRect": "fill", "handleRect": "knob", "maxValue": 20, "wholeNumbers": true}],
      "children": [{"name": "fill", "rect": {"size": [0, 0]}},
                   {"name": "knob", "rect": {"size": [40, 0]}, "components": [{"type": "Image"}]}]})");
  Lua("ui:GetComponent('Slider'):AddValueChangedListener(hear)");
  // The slider spans 540 to 740, 10 pixels for each whole value. A press at 592 gives 5.2, rounded
  // to 5, and the knob settles at 590 rather than under the pointer.
  Click({592, 360});
  EXPECT_EQ(Heard(), "5");
  EXPECT_THAT(Child(slider, "fill").LocalRect().Size(), IsNear(Vector2(50, 20)));
  EXPECT_THAT(CenterOf(Child(slider, "knob").Owner()), IsNear(Vector2(590, 360)));

  // The press lands on the knob, 18 to the right of its center, and that distance is kept: 618 -
  // 18 = 600 means 6. A jump to the press would have given 7. Height is ignored, and the next drag
  // stops at the maximum.
  Drag({608, 360}, {618, 500}, 1);
  Drag({600, 360}, {1200, 360}, 1);
  EXPECT_EQ(Heard(), "6; 20");
}

constexpr const char* inputField = R"({"rect": {"size": [120, 40]}, "components": [{"type": "Image"},
    {"type": "InputField", "textComponent": "text", "placeholder": "hint"}],
    "children": [{"name": "hint", "components": [{"type": "Text", "text": "Name", "raycastTarget": false}]},
                 {"name": "text", "rect": {"size": [120, 40]}, "components": [{"type": "Text", "fontSize": 20}]}]})";

TEST_F(ControlsTest, AnInputFieldIsEditedByCharactersWhileSelected) {
  SceneObject& field = Show(inputField);
  Lua(R"(field = ui:GetComponent('InputField') field:AddValueChangedListener(hear)
         field:AddEndEditListener(function(text) hear('end', text) end))");
  // Nothing is selected yet, so these characters are dropped, as are those typed after Return.
  TypeText("deaf");
  Click(middle);
  // The line break is not taken into the text and does not end the edit. Backspace later removes 鱼
  // as one character, although it is three bytes long.
  TypeText("a鱼c\n");
  TapKey(Key::Left);
  TapKey(Key::Backspace);
  TypeText("b");
  TapKey(Key::Return);
  TypeText("deaf");
  EXPECT_EQ(Heard(), "a鱼c; ac; abc; end abc");
  EXPECT_FALSE(Child(field, "hint").Owner().RequireComponent<Text>().Enabled());

  // A click near the left edge puts the caret before the first letter, so Delete removes "a".
  // Clicking elsewhere ends the edit.
  Click({581, 370});
  TapKey(Key::Delete);
  Click({10, 10});
  EXPECT_EQ(Heard(), "bc; end bc");
}

TEST_F(ControlsTest, AnInputFieldFiltersMasksAndScrolls) {
  const Text& shown = Child(Show(inputField), "text").Owner().RequireComponent<Text>();
  Lua("field = ui:GetComponent('InputField') field:Activate()");
  // Content type, typed text and what is shown. Characters that do not fit the type are skipped
  // one by one, a password shows one star per character, and the limit of 5 counts markup as
  // ordinary characters.
  const std::array<const char*, 3> cases[] = {{"Integer", "-1a.2-", "-12"},
                                              {"Decimal", "1.2.3", "1.23"},
                                              {"Password", "密码ab", "****"},
                                              {"Standard", "<b>xyz", "<b>xy"}};
  for (auto [content, typed, expected] : cases) {
    Lua(fmt::format("field.text = '' field.characterLimit = 5 field.contentType = Engine.InputContent.{}",
                    content));
    TypeText(typed);
    EXPECT_EQ(shown.GetText(), expected);
  }

  // Text set by a script is not cut to the limit of 5. The text component receives just the part
  // that fits the width around the caret, which Home moves to the start.
  Lua("field.text = 'the start of a long line and its end'");
  EXPECT_THAT(shown.GetText(), testing::EndsWith("its end"));
  EXPECT_LE(shown.PreferredWidth(), 121);
  TapKey(Key::Home);
  EXPECT_THAT(shown.GetText(), testing::StartsWith("the start"));
}

TEST_F(ControlsTest, AScrollRectDragsCoastsAndSpringsBack) {
  SceneObject& view = Show(R"({"rect": {"size": [200, 200]}, "components": [{"type": "Image"},
      {"type": "ScrollRect", "content": "content", "horizontal": false}],
      "children": [{"name": "content",
          "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [200, 1000]}}]})");
  auto& scroll = view.RequireComponent<ScrollRect>();
  Transform& content = Child(view, "content");
  Lua("ui:GetComponent('ScrollRect'):AddValueChangedListener(function(at) last = at.y end)");
  EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1);

  // The first step only begins the drag.
  PressAt(middle);
  for (float y : {20, 100}) MoveMouse(middle + Vector2(30, y));
  // Only the movement after the first step counts, 100 - 20 = 80, and the sideways 30 is ignored.
  // The content can travel 1000 - 200 = 800, so the position falls from 1 to 1 - 80 / 800 = 0.9.
  EXPECT_THAT(content.AnchoredPosition(), IsNear(Vector2(0, 80)));
  EXPECT_NEAR(std::stof(Lua("return last")), 0.9f, 1e-4f);
  ReleaseMouse();
  RunFrames(10);
  EXPECT_GT(content.AnchoredPosition().y, 150);

  scroll.SetVerticalNormalizedPosition(0);
  PressAt(middle);
  for (float y : {20, 120}) MoveMouse(middle + Vector2(0, y));
  // At the end of the range the drag meets resistance: pulling 100 further moves the content only
  // about 43 past 800. After the release it springs back.
  EXPECT_NEAR(content.AnchoredPosition().y, 800 + 200 * (1 - 1 / 1.275f), 0.01f);
  ReleaseMouse();
  RunFrames(50);
  EXPECT_NEAR(content.AnchoredPosition().y, 800, 0.01f);

  Input::Post(Input::WheelTurned{{0, 2}});
  MoveMouse(middle);
  // A wheel turn of 2 moves the content back by 80, from 800 to 720.
  EXPECT_NEAR(content.AnchoredPosition().y, 720, 0.01f);
}

}  // namespace
}  // namespace fenmo
