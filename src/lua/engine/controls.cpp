/*
 * Declares the interface controls to scripts in three groups: those that can be selected, the
 * scroll rect, and the layout classes. Properties with a setter run the control's own code when
 * written, whereas fields write straight into the object. An event ties a script name such as
 * Click to the control's member such as onClick, so that a script can hand over a function to be
 * called. Changing a name in quotes changes what scripts must write.
 */
#include "engine/toolkit/button.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/toggle.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {
namespace {

// Selectable is bound first, and the controls after it name it as their base, which is how they
// come by interactable without declaring it again.
void BindSelectables() {
  Class<Selectable, Component>("Engine.Selectable")
      .Doc(
          "What the controls share: they can be switched off, and they tint their graphic to show whether "
          "they are hovered, pressed or disabled.")
      .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
      .Doc("false disables it; so does a canvas group above it that is not interactable");
  // Adds only its event; being switched off and tinted comes from Selectable.
  Class<Button, Selectable>("Engine.Button")
      .Doc("A control that is clicked.")
      .Event("Click", &Button::onClick)
      .Doc(
          "calls the function when a left click ends over it while it is interactable, after the calls that "
          "its template wires");
  // isOn goes through SetIsOn, so a change made by a script is announced by ValueChanged just as a
  // click is. A handler that sets isOn again should expect to be called again if the state
  // changes.
  Class<Toggle, Selectable>("Engine.Toggle")
      .Doc("A switch that a click flips; its mark, a graphic, shows while it is on.")
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .Event("ValueChanged", &Toggle::onValueChanged)
      .Doc("calls the function with the new state at every change, whoever made it");
  // With bounds of 10 and 20, a value of 15 has a normalizedValue of (15 - 10) / (20 - 10) = 0.5.
  // The bounds have setters rather than being fields because a change can move the value: at 8,
  // lowering maxValue to 5 brings it down to 5.
  Class<Slider, Selectable>("Engine.Slider")
      .Doc(
          "A number between two bounds, set by pressing or dragging. It shows it by placing its fill and "
          "handle within their parents; a fill that is a filled image gets the fill amount instead.")
      .Property("value", &Slider::Value, &Slider::SetValue)
      .Doc("clamped to the bounds, and rounded for whole numbers")
      .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
      .Doc("the value as a share of the range from minValue to maxValue; 0 when the range is empty")
      .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Doc("a change of a bound or of wholeNumbers brings the value within it again")
      .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
      .Event("ValueChanged", &Slider::onValueChanged)
      .Doc("calls the function with the new value at every change, whoever made it");
  // The values reach scripts as numbers, and contentType below takes and gives them.
  Enum<InputContent>("Engine.InputContent",
                     "What may be typed into an input field. A password takes anything and shows asterisks.");
  // The limit binds typing alone: with characterLimit at 5, a script that sets text to "abcdefgh"
  // still gets all 8 characters. characterLimit is a plain field, so lowering it does not cut text
  // that is already there. ValueChanged follows each change of the text, while EndEdit comes once
  // the player is done, which suits work that should not run at every key.
  Class<InputField, Selectable>("Engine.InputField")
      .Doc(
          "One line of text that the player edits while it is selected. It shows as much as fits around the "
          "caret in its text component, and its placeholder while it is empty.")
      .Property("text", &InputField::GetText, &InputField::SetText)
      .Doc("setting it puts the caret at the end; the content type and limit bind only what is typed")
      .Property("contentType", &InputField::ContentType, &InputField::SetContentType)
      .Field("characterLimit", &InputField::characterLimit)
      .Doc("the most characters that can be typed; 0 for no limit")
      .Property("isFocused", &InputField::IsFocused)
      .Doc("whether it has the keyboard")
      .Method("Activate", &InputField::Activate)
      .Doc("gives it the keyboard, as a click does")
      .Method("Deactivate", &InputField::Deactivate)
      .Doc("takes the keyboard away")
      .Event("ValueChanged", &InputField::onValueChanged)
      .Doc("calls the function with the text at every change, whoever made it")
      .Event("EndEdit", &InputField::onEndEdit)
      .Doc("calls the function with the text on Return, and when something else is selected");
}

// A scroll rect is a Component and not a Selectable, so it has no interactable and no tint.
void BindScrollRect() {
  Enum<ScrollMovement>("Engine.ScrollMovement",
                       "What happens at the ends of a scroll rect's content: Elastic lets it go beyond and "
                       "spring back, Clamped stops it there.");
  // The two single-axis properties are parts of normalizedPosition, not separate state. As y grows
  // upwards, (0, 1) shows the top left, and a list is brought to its beginning by setting
  // verticalNormalizedPosition to 1. velocity has no setter; a script can end the motion with
  // StopMovement but not start it that way.
  Class<ScrollRect, Component>("Engine.ScrollRect")
      .Doc(
          "Moves its content behind a view by drag and wheel, with inertia. It does not clip: give it a "
          "RectMask.")
      .Field("content", &ScrollRect::content)
      .Doc("the rectangle that moves")
      .Field("viewport", &ScrollRect::viewport)
      .Doc("the rectangle that shows it; its own when nil")
      .Field("horizontal", &ScrollRect::horizontal)
      .Doc("whether it scrolls across")
      .Field("vertical", &ScrollRect::vertical)
      .Doc("whether it scrolls up and down")
      .Field("movementType", &ScrollRect::movementType)
      .Field("inertia", &ScrollRect::inertia)
      .Doc("whether released content coasts on")
      .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
      .Doc("(0, 0) shows the content's bottom left and (1, 1) its top right; setting it stops the content")
      .Property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                &ScrollRect::SetHorizontalNormalizedPosition)
      .Doc("the x of normalizedPosition")
      .Property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition)
      .Doc("the y of normalizedPosition")
      .Property("velocity", &ScrollRect::Velocity)
      .Doc("of the content, in units a second")
      .Method("StopMovement", &ScrollRect::StopMovement)
      .Doc("ends the coasting")
      .Event("ValueChanged", &ScrollRect::onValueChanged)
      .Doc(
          "calls the function with the normalized position in every frame in which the content or its room "
          "has changed");
}

// The groups and the fitter answer different questions: a group places the children of its object,
// a fitter sizes the object's own rectangle.
void BindLayout() {
  // Holds all that the two groups below share; they add no members of their own and differ in
  // direction. Because a group takes over its children's positions, a position that a script gives
  // such a child does not last past the next rebuild.
  Class<LayoutGroup, Component>("Engine.LayoutGroup")
      .Doc(
          "Lines the active children of its object up, and takes over their anchors and positions. Along the "
          "line a controlled child gets the length that it prefers, across it the group's own.")
      .Property("spacing", &LayoutGroup::Spacing, &LayoutGroup::SetSpacing)
      .Doc("between neighbours, in the parent's units")
      .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment)
      .Doc("where the children lie when they take less room than the group");
  Class<HorizontalLayoutGroup, LayoutGroup>("Engine.HorizontalLayoutGroup")
      .Doc("Lines its children up from left to right.");
  Class<VerticalLayoutGroup, LayoutGroup>("Engine.VerticalLayoutGroup")
      .Doc("Lines its children up from top to bottom.");
  // Width and height are fitted independently, so a text can keep a fixed width and grow only in
  // height.
  Class<ContentSizeFitter, Component>("Engine.ContentSizeFitter")
      .Doc("Sizes its rectangle to what the group, text or image on the same object prefers.")
      .Property("fitWidth", &ContentSizeFitter::FitWidth, &ContentSizeFitter::SetFitWidth)
      .Property("fitHeight", &ContentSizeFitter::FitHeight, &ContentSizeFitter::SetFitHeight);
  // Bound under a shorter name than its C++ function. It is for a script that changes a text and
  // needs the resulting size in the same frame: without the call in between it would still read
  // the old layout.
  Table("Engine")
      .Function("RebuildLayout", &RebuildLayoutNow)
      .Doc(
          "rebuilds now the layouts that changed, this one too, rather than at the end of the frame; from "
          "within a rebuild it does nothing");
}

}  // namespace

// No group needs a class bound by another: the bases used in the last two are Component and
// LayoutGroup, and BindLayout binds the latter itself.
void BindControls() {
  BindSelectables();
  BindScrollRect();
  BindLayout();
}

}  // namespace fenmo::lua
