/*
 * Queues posted events and turns them, frame by frame, into the state that the getters report.
 * BeginFrame first ages the previous frame: lifted fingers leave, the pressed and released marks
 * fall, and keystrokes and wheel are cleared. It then applies pending events through the Apply
 * overloads, up to and including the first that presses or releases a pointer.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "base/error.h"
#include "base/utf8.h"
#include "engine/platform/platform.h"

namespace fenmo::Input {
namespace {

using Change = FingerChanged::Change;

// The finger that the left button plays on a mobile platform.
constexpr int mouseFinger = 0;

std::deque<Event> pending;
std::map<Key, Switch> keys;
std::map<MouseButton, Switch> buttons;
std::vector<Touch> touches;
std::vector<Keystroke> keystrokes;
std::optional<Vector2> mousePosition;
Vector2 pointerPosition;
Vector2 wheelDelta;
bool multiTouch = true;
bool pointerSwitched = false;

// Returns whether that was a change.
bool Turn(Switch& state, bool down) {
  // A repeated press or release leaves no mark, so it does not end the frame's intake either.
  if (state.held == down) return false;
  state.held = down;
  (down ? state.pressed : state.released) = true;
  return true;
}

void Age(Switch& state) { state.pressed = state.released = false; }

void Apply(const FingerChanged& event) {
  auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  if (touch == touches.end()) {
    // Only a landing adds a finger. One turned away here stays unknown, so its later moves and
    // lift are ignored too.
    if (event.change != Change::Down || (!multiTouch && !touches.empty())) return;
    touch = touches.insert(touch, {event.finger});
  }
  touch->position = event.position;
  if (touch == touches.begin()) pointerPosition = event.position;
  if (event.change != Change::Move) pointerSwitched |= Turn(touch->state, event.change == Change::Down);
}

void Apply(const MouseMoved& event) {
  mousePosition = pointerPosition = event.position;
  if (Platform().IsMobile() && buttons[MouseButton::Left].held) {
    Apply(FingerChanged{mouseFinger, Change::Move, event.position});
  }
}

void Apply(const MouseLeft&) {
  // While a button is held the position stays, so a drag can go on outside the window.
  bool dragging = std::ranges::any_of(buttons, [](const auto& button) { return button.second.held; });
  if (!dragging) mousePosition.reset();
}

void Apply(const ButtonChanged& event) {
  // A click may come before any movement; the last known place then serves, and the finger below
  // needs one.
  if (!mousePosition) mousePosition = pointerPosition;
  pointerSwitched |= Turn(buttons[event.button], event.down);
  if (Platform().IsMobile() && event.button == MouseButton::Left) {
    Apply(FingerChanged{mouseFinger, event.down ? Change::Down : Change::Up, *mousePosition});
  }
}

void Apply(const WheelTurned& event) { wheelDelta += event.notches; }

void Apply(const KeyChanged& event) {
  Turn(keys[event.key], event.down);
  // Outside Turn's check, so a key that repeats while held still types.
  if (event.down) keystrokes.push_back({event.key});
}

void Apply(const TextTyped& event) { keystrokes.push_back({Key::None, RepairUtf8(event.text)}); }

void CheckFinite(Vector2 value) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
    throw Error("({}, {}) is no place for a pointer", value.x, value.y);
  }
}

}  // namespace

Switch StateOf(Key key) {
  auto found = keys.find(key);
  Switch state = found == keys.end() ? Switch() : found->second;
  // Keys do not end the intake, so a tap can go down and up within one frame. It then has pressed
  // and released set but held false, which this corrects.
  state.held |= state.pressed;
  return state;
}

Switch StateOf(MouseButton button) {
  auto found = buttons.find(button);
  return found == buttons.end() ? Switch() : found->second;
}

std::optional<Vector2> MousePosition() { return mousePosition; }
Vector2 WheelDelta() { return wheelDelta; }
const std::vector<Touch>& Touches() { return touches; }
Vector2 PointerPosition() { return pointerPosition; }
const std::vector<Keystroke>& Keystrokes() { return keystrokes; }

bool MultiTouchEnabled() { return multiTouch; }
void SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }

void Post(Event event) {
  if (auto* mouse = std::get_if<MouseMoved>(&event)) CheckFinite(mouse->position);
  if (auto* finger = std::get_if<FingerChanged>(&event)) CheckFinite(finger->position);
  if (auto* wheel = std::get_if<WheelTurned>(&event)) CheckFinite(wheel->notches);
  pending.push_back(std::move(event));
}

void BeginFrame() {
  // Before the ageing, which would wipe the mark that this looks for.
  std::erase_if(touches, [](const Touch& touch) { return touch.state.released; });
  for (Touch& touch : touches) Age(touch.state);
  for (auto& [key, state] : keys) Age(state);
  for (auto& [button, state] : buttons) Age(state);
  keystrokes.clear();
  wheelDelta = {};

  // With a press, a move and a release waiting, one frame takes the press and the next takes the
  // move and the release.
  for (pointerSwitched = false; !pointerSwitched && !pending.empty(); pending.pop_front()) {
    std::visit([](const auto& event) { Apply(event); }, pending.front());
  }
}

}  // namespace fenmo::Input
