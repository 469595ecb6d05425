/*
 * Describes the input components to Lua: the methods that the event system calls, the fields that
 * hold script callbacks, and a text for each. Classes that react to a press start from PressClass,
 * which binds the pair of pointer methods they share, and then add their own entries to the same
 * chain. UIEvent stands apart, as a plain class that reaches controls on other objects.
 */
#include "lua/bind.h"
#include "ui/inputs/button_animation.h"
#include "ui/inputs/button_point_down.h"
#include "ui/inputs/my_drag.h"
#include "ui/inputs/on_slider.h"
#include "ui/inputs/ui_drag_event.h"
#include "ui/inputs/ui_event.h"
#include "ui/install.h"

namespace fenmo {
namespace {

// T must have both OnPointerDown and OnPointerUp, or the template does not compile. The
// description is returned so that the caller can go on adding entries to it.
template <class T>
lua::Class<T, Component> PressClass(std::string_view path, const char* text) {
  // The order of the chain matters: a Doc belongs to what stands just before it. The first one
  // here describes the class itself, the next ones the two methods.
  return lua::Class<T, Component>(path)
      .Doc(text)
      .Method("OnPointerDown", &T::OnPointerDown)
      .Doc("the event system calls it when a press on the object begins")
      .Method("OnPointerUp", &T::OnPointerUp)
      .Doc(
          "the event system calls it when that press ends: at the release, wherever the pointer is, or "
          "when an object above takes the gesture as a drag");
}

}  // namespace

// Each statement describes one class. The strings are the names that scripts use, so renaming a
// C++ member leaves scripts working as long as its string stays the same.
void BindInputComponents() {
  // Methods and fields come in pairs with similar names: OnBeginDrag calls OnDragbegin, OnDrag
  // calls OnDrags, OnEndDrag calls OnDragend, and OnPointerClick calls OnClick. Scripts assign the
  // fields; the methods are the event system's way in.
  lua::Class<UIDragEvent, Component>("UIDragEvent")
      .Doc("Relays the drags and clicks on its object to script functions, each called with the object.")
      .Function("Get", &UIDragEvent::Get)
      .Doc("the object's UIDragEvent, added when it has none")
      .Method("OnBeginDrag", &UIDragEvent::OnBeginDrag)
      .Doc("the event system calls it when a drag begins; it calls OnDragbegin")
      .Method("OnDrag", &UIDragEvent::OnDrag)
      .Doc("the event system calls it at each movement of a drag; it calls OnDrags")
      .Method("OnEndDrag", &UIDragEvent::OnEndDrag)
      .Doc("the event system calls it when a drag ends; it calls OnDragend")
      .Method("OnPointerClick", &UIDragEvent::OnPointerClick)
      .Doc("the event system calls it for a click; it calls OnClick")
      .Field("OnDragbegin", &UIDragEvent::OnDragbegin)
      .Doc("function(object, delta), with the pointer's movement in that event")
      .Field("OnDrags", &UIDragEvent::OnDrags)
      .Doc("function(object, delta), with the pointer's movement in that event")
      .Field("OnDragend", &UIDragEvent::OnDragend)
      .Doc("function(object)")
      .Field("OnClick", &UIDragEvent::OnClick)
      .Doc("function(object)");

  // The class has to be named in angle brackets, because it appears only in the template's return
  // type and cannot be deduced from the arguments.
  PressClass<ButtonAnimation>(
      "ButtonAnimation",
      "A button that shows its state on the Animator of its object, if that has one: Normal at rest, or Jump "
      "with IsJump, then Down while pressed, and Up or Jump after.")
      .CallbackType("DClick")
      .Doc("makes the type of Click from a function; any function already is one")
      .Method("SetIsJump", &ButtonAnimation::SetIsJump)
      .Doc("with true, Jump plays at rest and after a press; the state of rest plays again at once")
      .Method("OnPointerClick", &ButtonAnimation::OnPointerClick)
      .Doc("the event system calls it for a click; it calls Click")
      .Field("Click", &ButtonAnimation::Click)
      .Doc("function(object), for each click, with or without an Animator");

  // The two callbacks differ in their arguments: the first gets none, the second the seconds held.
  // A press of 1.5 real seconds passes 1.5 even while the game runs at half speed.
  PressClass<ButtonPointDown>(
      "ButtonPointDown",
      "Tells of a press on its object, and at the release for how many real seconds it was held.")
      .Method("IsPointerDown", &ButtonPointDown::IsPointerDown)
      .Doc("whether it is pressed now")
      .Field("onPressDown", &ButtonPointDown::onPressDown)
      .Doc("function(), when the press begins")
      .Field("onPressUp", &ButtonPointDown::onPressUp)
      .Doc("function(seconds), when it ends: the real time that it lasted, whatever the game's time scale");

  // Neither callback receives the slider's value. A script that wants the value as it changes can
  // use AddSliderOnValueChange of UIEvent below.
  PressClass<onSlider>("onSlider",
                       "Tells when the slider on its object is gripped and let go; each is also logged.")
      .Field("onSliderDown", &onSlider::onSliderDown)
      .Doc("function(), when the press begins")
      .Field("onSliderUp", &onSlider::onSliderUp)
      .Doc("function(), when it ends");

  // If the screen was 1920 wide at creation, a twentieth is 96, so a drag must travel more than 96
  // to report. A later change of the screen's width does not move that limit. The methods that do
  // nothing are still bound, so a script that calls them finds a function.
  PressClass<MyDrag>(
      "Tarnwick.MyDrag",
      "Tells of a horizontal swipe on its object: once for each press that travels more than a twentieth of "
      "the screen's width, as that was when it was created.")
      .Method("OnDrag", &MyDrag::OnDrag)
      .Doc("the event system calls it at each movement of a drag; the first that goes far enough reports")
      .Method("OnEndDrag", &MyDrag::OnEndDrag)
      .Doc("does nothing")
      .Method("OnPointerEnter", &MyDrag::OnPointerEnter)
      .Doc("does nothing")
      .Method("OnPointerExit", &MyDrag::OnPointerExit)
      .Doc("does nothing")
      .Method("ToAddFingerAction", &MyDrag::ToAddFingerAction)
      .Doc("reports the swipe now, by the movement last measured, and ends the reports of this press")
      .Method("setFunc", &MyDrag::setFunc)
      .Doc("function(toTheRight), called for each swipe: true for one to the right, else false");

  // Unlike the classes above, this one names no Component base, and New lets scripts create it
  // without arguments. Adding a listener is not idempotent: a script that adds the same function
  // twice to one toggle hears each change twice, so it should add it once per control. As failures
  // are only logged, a script cannot catch them as errors.
  lua::Class<UIEvent>("UIEvent")
      .Doc(
          "Reaches the controls on a transform's object for the scripts. Nothing here raises an error: a "
          "failure is one line of the log.")
      .New<>()
      .Function("AddToggleValueChange", &UIEvent::AddToggleValueChange)
      .Doc(
          "adds function(isOn) to the toggle's value changes; each call adds one more, and an object "
          "without a toggle is passed over")
      .Function("AddSliderOnValueChange", &UIEvent::AddSliderOnValueChange)
      .Doc("adds function(value) to the slider's value changes, as AddToggleValueChange does")
      .Function("AddInputFieldOnValueChange", &UIEvent::AddInputFieldOnValueChange)
      .Doc("adds function(text) to the input field's value changes, as AddToggleValueChange does")
      .Function("SetVerticalLayoutGroupSpacing", &UIEvent::SetVerticalLayoutGroupSpacing)
      .Doc("a missing group is logged")
      .Function("SetHorizontalLayoutGroupSpacing", &UIEvent::SetHorizontalLayoutGroupSpacing)
      .Doc("a missing group is logged")
      .Function("SetScrollRectVerticalNormalizedPosition", &UIEvent::SetScrollRectVerticalNormalizedPosition)
      .Doc("0 is the bottom and 1 the top; a missing scroll rect is logged")
      .Function("SetScrollRectHorizontalNormalizedPosition",
                &UIEvent::SetScrollRectHorizontalNormalizedPosition)
      .Doc("0 is the left and 1 the right; a missing scroll rect is logged");
}

}  // namespace fenmo
