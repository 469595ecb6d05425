#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/keys.h"

// The state of mouse, fingers and keys in this frame. Positions are screen pixels from the bottom left.
// On a mobile platform the mouse's left button acts as a finger too. Main thread only.
namespace fenmo::Input {

// A key or button. `held` includes the frame of a tap that was over before the frame began.
struct Switch {
  bool held = false;
  bool pressed = false;
  bool released = false;
};

// A lifted finger is listed for one last frame, with `released`.
struct Touch {
  int finger = 0;
  Vector2 position;
  Switch state;
};

Switch StateOf(Key key);
Switch StateOf(MouseButton button);

// Nothing before the mouse has entered the window, and after it has left.
std::optional<Vector2> MousePosition();
// Wheel notches of this frame; up and right are positive.
Vector2 WheelDelta();
// Oldest first.
const std::vector<Touch>& Touches();
// Where the first finger or the mouse was last seen.
Vector2 PointerPosition();
// In the order of their typing.
const std::vector<Keystroke>& Keystrokes();

// When off, a finger that lands while another is down is ignored until it lifts.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

struct MouseMoved {
  Vector2 position;
};
struct MouseLeft {};
struct ButtonChanged {
  MouseButton button;
  bool down;
};
struct WheelTurned {
  Vector2 notches;
};
struct FingerChanged {
  enum class Change { Down, Move, Up };

  int finger;
  Change change;
  Vector2 position;
};
struct KeyChanged {
  Key key;
  bool down;
};
struct TextTyped {
  std::string text;
};

using Event =
    std::variant<MouseMoved, MouseLeft, ButtonChanged, WheelTurned, FingerChanged, KeyChanged, TextTyped>;

// The one way in, for the window, tests and scripts alike. Events take effect in order from the next
// frame on. A frame takes none after a pointer's press or release, so each is seen where it happened
// however slow the frames are. Raises an Error for a position that is not finite.
void Post(Event event);

// For the frame loop.
void BeginFrame();

}  // namespace fenmo::Input
