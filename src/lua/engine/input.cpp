/*
 * Connects scripts with the input system in both directions. BindState lets them read the keys,
 * mouse and fingers of the current frame, BindInjection lets them post events into the input
 * queue, and BindEvents gives them the pointer data, event system and triggers that the UI works
 * with. Injected events are only queued by Post, so the state functions do not show them until a
 * later frame has taken them up. The small helpers above the binders fill in the left button and
 * turn script arguments into event structures.
 */
#include "engine/input/input.h"

#include "engine/input/event_system.h"
#include "engine/input/event_trigger.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

// Tells the binder how to turn a finger into a Lua table. It has to stand ahead of BindState,
// whose touches property needs the conversion, and outside the unnamed namespace, as a
// specialisation belongs to the template's own namespace.
template <>
struct Convert<Input::Touch> : AsTable<Input::Touch> {
  // Names the table's keys one by one. The two flags are lifted out of touch.state, so a script
  // reads touch.pressed directly.
  static void Members(const Input::Touch& touch, const Writer& write) {
    write("finger", touch.finger);
    write("position", touch.position);
    write("pressed", touch.state.pressed);
    write("released", touch.state.released);
  }
};

namespace {

using namespace Input;
using Change = FingerChanged::Change;
using AnyButton = std::optional<MouseButton>;

// Serves the three button queries, so that leaving the button out means Left in each of them.
Switch ButtonState(AnyButton button) { return StateOf(button.value_or(MouseButton::Left)); }

// Down is a template argument so that MouseDown and MouseUp are two function addresses with the
// same optional parameter.
template <bool Down>
void SwitchButton(AnyButton button) {
  Post(ButtonChanged{button.value_or(MouseButton::Left), Down});
}

// Makes one function for each kind of finger event. Since finger is a uint16_t, finger numbers run
// from 0 to 65535 and never meet the negative ids of the mouse buttons.
template <Change Kind>
void ChangeFinger(uint16_t finger, Vector2 position) {
  Post(FingerChanged{finger, Kind, position});
}

// Posts three events in the order that a real click gives them. As a frame takes at most one press
// or release, the next frame sees the move and the press, and the one after it the release.
void Click(Vector2 position) {
  // The move goes first so that the press lands on what lies at the new position, not at the old
  // one.
  Post(MouseMoved{position});
  // Press before release; the other way round, the button would be left down.
  for (bool down : {true, false}) Post(ButtonChanged{MouseButton::Left, down});
}

void BindState() {
  Enum<Key>("Engine.Key", "The keys that the host tells apart.");
  Enum<MouseButton>("Engine.MouseButton", "The buttons of the mouse; where one may be left out, it is Left.");
  // The key and button functions ask StateOf anew at each call, so their answers hold for the
  // present frame and should not be stored. IsPointerOverUI checks for a current event system
  // before using it, as Current gives null when there is none.
  Table("Engine.Input")
      .Doc(
          "The state of keys, mouse and fingers in this frame, in screen pixels from the bottom left. On a "
          "mobile platform the mouse's left button acts as a finger.")
      .Function("IsKeyHeld", [](Key key) { return StateOf(key).held; })
      .Doc("down in this frame, counting a tap that was over before the frame began")
      .Function("WasKeyPressed", [](Key key) { return StateOf(key).pressed; })
      .Doc("went down since the last frame")
      .Function("WasKeyReleased", [](Key key) { return StateOf(key).released; })
      .Doc("went up since the last frame")
      .Function("IsButtonHeld", [](AnyButton button) { return ButtonState(button).held; })
      .Doc(
          "down in this frame, counting a click that was over before the frame began; the left button when "
          "none is given")
      .Function("WasButtonPressed", [](AnyButton button) { return ButtonState(button).pressed; })
      .Doc("went down since the last frame; the left button when none is given")
      .Function("WasButtonReleased", [](AnyButton button) { return ButtonState(button).released; })
      .Doc("went up since the last frame; the left button when none is given")
      .StaticProperty("pointerPosition", &PointerPosition)
      .Doc("where the first finger or the mouse was last seen")
      .StaticProperty("wheelDelta", &WheelDelta)
      .Doc("the wheel's notches in this frame; up and right are positive")
      .StaticProperty("touches", &Touches)
      .Doc(
          "the fingers, oldest first, each a table of finger, position, pressed and released; a lifted "
          "finger is listed for one last frame, with released")
      .StaticProperty("multiTouchEnabled", &MultiTouchEnabled, &SetMultiTouchEnabled)
      .Doc("when off, a finger that lands while another is down is ignored until it lifts")
      .Function("IsPointerOverUI",
                [] { return EventSystem::Current() && EventSystem::Current()->IsPointerOverUI(); })
      .Doc(
          "whether the mouse, or on a mobile platform the first finger, is over a graphic that the pointer "
          "can hit; false without an event system");
}

void BindInjection() {
  // Apart from Click, each function posts a single event. A script must therefore send the
  // matching MouseUp, FingerUp or KeyUp itself, or the button, finger or key stays down. It must
  // also let frames pass before it checks the result: KeyDown followed at once by WasKeyPressed
  // still reads the state from before the event.
  Table("Engine.Inject")
      .Doc(
          "Feeds the input queue that the window feeds, so that a script can play the game headless. Events "
          "take effect in order from the next frame on, a frame taking at most one press or release; a "
          "position that is not finite is an error.")
      .Function("MouseMove", [](Vector2 position) { Post(MouseMoved{position}); })
      .Doc("moves the mouse to that screen point")
      .Function("MouseDown", &SwitchButton<true>)
      .Doc("the left button when none is given")
      .Function("MouseUp", &SwitchButton<false>)
      .Doc("the left button when none is given")
      .Function("Click", &Click)
      .Doc("moves the mouse there, then presses and releases the left button: over after two frames")
      .Function("Wheel", [](Vector2 notches) { Post(WheelTurned{notches}); })
      .Doc("turns the wheel by that many notches; up and right are positive")
      .Function("FingerDown", &ChangeFinger<Change::Down>)
      .Doc("a finger of that number lands at the screen point")
      .Function("FingerMove", &ChangeFinger<Change::Move>)
      .Doc("the finger moves to the screen point")
      .Function("FingerUp", &ChangeFinger<Change::Up>)
      .Doc("the finger lifts at the screen point")
      .Function("KeyDown",
                [](Key key) {
                  // The flag is true for down, as in ButtonChanged. Only the key's state is fed;
                  // characters for a text field come from Text.
                  Post(KeyChanged{key, true});
                })
      .Function("KeyUp",
                [](Key key) {
                  Post(KeyChanged{key, false});
                })
      .Function("Text", [](std::string text) { Post(TextTyped{std::move(text)}); })
      .Doc("types the text into whatever has the keyboard");
}

void BindEvents() {
  // The fields are read-only, as the event system goes on writing to the same data. A handler that
  // needs a value later should copy that value, not keep the PointerData. hitObject goes through a
  // lambda because the object lies a level down, inside hit, where a pointer to a member of
  // PointerData does not reach. A pointerId of 0 or more is a finger: 2 is finger 2, while -2 is
  // the right button.
  Class<PointerData>("Engine.PointerData")
      .Doc(
          "One finger or mouse button as the handlers of its events see it, in screen pixels; the event "
          "system changes it from frame to frame.")
      .ReadOnly("pointerId", &PointerData::pointerId)
      .Doc("a finger's number; -1, -2 and -3 for the mouse's left, right and middle buttons")
      .ReadOnly("button", &PointerData::button)
      .Doc("a finger counts as the left button")
      .ReadOnly("position", &PointerData::position)
      .ReadOnly("delta", &PointerData::delta)
      .Doc("the movement since the last frame")
      .ReadOnly("pressPosition", &PointerData::pressPosition)
      .Doc("where the press began")
      .ReadOnly("scrollDelta", &PointerData::scrollDelta)
      .Doc("the wheel's notches in this frame")
      .ReadOnly("dragging", &PointerData::dragging)
      .Doc("true once the press has become a drag")
      .ReadOnly("dragTarget", &PointerData::dragTarget)
      .Doc("the object that gets the drag of this press")
      .Property("hitObject", [](PointerData& pointer) { return pointer.hit.object; })
      .Doc("the topmost object under the pointer; nil when there is none")
      .Method("LocalPoint", &PointerData::LocalPoint)
      .Doc(
          "where the pointer meets the rectangle's plane, in its local space, seen through the camera of the "
          "press; nil when they do not meet");
  // Assigning selected calls Select, so it moves the keyboard and is more than a stored value.
  // With the limit of 10 pixels, a press that has moved by 4 is still a press, and one that has
  // moved by 12 is a drag.
  Class<EventSystem, Component>("Engine.EventSystem")
      .Doc(
          "Turns each frame's input into pointer and selection events for the scene, before the frame hooks "
          "run. Without an enabled one the UI is deaf; of several, the first to be enabled works. A press "
          "becomes a drag after 10 pixels.")
      .StaticProperty("current", &EventSystem::Current)
      .Doc("the one that works; nil when there is none")
      .Property("selected", &EventSystem::Selected, &EventSystem::Select)
      .Doc("the object that the last press selected, which has the keyboard; setting nil selects nothing");
  Enum<TriggerEvent>("Engine.TriggerEvent",
                     "The events that an EventTrigger passes on. Select, Deselect and UpdateSelected (once a "
                     "frame while selected) come without pointer data.");
  // Having the component is enough to keep events from the ancestors, even those that no listener
  // was added for. On a button's child, say, it would take the press that the button waits for. A
  // function added for Select or Deselect must be ready for nil in place of the PointerData.
  Class<EventTrigger, Component>("Engine.EventTrigger")
      .Doc(
          "Takes every pointer and selection event of its object, so that none goes on to an ancestor, and "
          "runs what is wired to each.")
      .Method("AddListener", &EventTrigger::AddListener)
      .Doc(
          "calls the function with the PointerData at each such event, after the calls that its template "
          "wires; with nil for the events of selection")
      .Method("RemoveAllListeners", &EventTrigger::RemoveAllListeners)
      .Doc("drops the listeners added here, not the template's calls");
}

}  // namespace

// The only binder outside the unnamed namespace, and so the one that the rest of the program
// calls.
void BindInput() {
  BindState();
  BindInjection();
  BindEvents();
}

}  // namespace fenmo::lua
