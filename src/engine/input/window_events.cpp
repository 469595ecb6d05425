/*
 * Drains SDL's event queue and turns it into posts to Input, focus and pause broadcasts, new
 * screen sizes and quits. PollWindowEvents hands events to Dispatch, which picks a handler by
 * type; the handlers translate SDL's key codes and positions before they post. The last focus and
 * pause states are kept between polls, so that only a change is broadcast.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/frame.h"

namespace fenmo {
namespace {

using Change = Input::FingerChanged::Change;

// The states last broadcast. Since the window is taken to start focused and not paused, a first
// focus-gained event broadcasts nothing.
bool focused = true;
bool paused = false;

Key KeyOf(SDL_Keycode code) {
  // Counts on from the first key of a run, so Key must list its letters and digits without gaps,
  // in SDL's order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
  auto counted = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  if (code >= SDLK_a && code <= SDLK_z) return counted(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return counted(Key::Digit0, code - SDLK_0);
  static constexpr std::pair<SDL_Keycode, Key> named[] = {{SDLK_ESCAPE, Key::Escape},
                                                          {SDLK_AC_BACK, Key::Escape},
                                                          {SDLK_RETURN, Key::Return},
                                                          {SDLK_KP_ENTER, Key::Return},
                                                          {SDLK_BACKSPACE, Key::Backspace},
                                                          {SDLK_DELETE, Key::Delete},
                                                          {SDLK_TAB, Key::Tab},
                                                          {SDLK_SPACE, Key::Space},
                                                          {SDLK_LEFT, Key::Left},
                                                          {SDLK_RIGHT, Key::Right},
                                                          {SDLK_UP, Key::Up},
                                                          {SDLK_DOWN, Key::Down},
                                                          {SDLK_HOME, Key::Home},
                                                          {SDLK_END, Key::End},
                                                          {SDLK_LSHIFT, Key::Shift},
                                                          {SDLK_RSHIFT, Key::Shift},
                                                          {SDLK_LCTRL, Key::Control},
                                                          {SDLK_RCTRL, Key::Control},
                                                          {SDLK_LALT, Key::Alt},
                                                          {SDLK_RALT, Key::Alt}};
  for (auto [each, key] : named) {
    if (each == code) return key;
  }
  return Key::None;
}

// From fractions of the window, counted from its top left.
Vector2 ScreenPoint(float x, float y) { return Vector2(x, 1 - y) * Vector2(Screen().width, Screen().height); }

// The window's units are not pixels on a dense display.
void PostMousePosition(Uint32 windowId, int x, int y) {
  // These stand in when the id belongs to no window; the position is then taken to be in pixels
  // already.
  int width = Screen().width;
  int height = Screen().height;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
  // The half aims at the middle of a unit. In a window 100 wide on a screen of 200 pixels, x = 0
  // gives 0.005 and pixel 1, and x = 99 gives 0.995 and pixel 199.
  Input::Post(Input::MouseMoved{ScreenPoint((x + 0.5f) / width, (y + 0.5f) / height)});
}

void HandleButton(const SDL_MouseButtonEvent& event) {
  // SDL also makes mouse events out of touches. Those touches arrive as finger events too, so
  // taking both would press twice. The extra side buttons are numbered above the right one and are
  // dropped.
  if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
  MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                       : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                          : MouseButton::Middle;
  // The position goes first, so that the press is preceded by the place where it happened even if
  // no motion event came before it.
  PostMousePosition(event.windowID, event.x, event.y);
  Input::Post(Input::ButtonChanged{button, event.state == SDL_PRESSED});
}

void HandleFinger(const SDL_TouchFingerEvent& event, Change change) {
  // The reverse of the check in HandleButton: a finger that SDL made out of the mouse is dropped,
  // since the mouse reports for itself.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL's finger ids have 64 bits. Keeping the low 31 makes the number zero or more, so it cannot
  // collide with the negative ids that stand for mouse buttons.
  int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
  Input::Post(Input::FingerChanged{finger, change, ScreenPoint(event.x, event.y)});
}

void HandleKey(const SDL_KeyboardEvent& event) {
  Key key = KeyOf(event.keysym.sym);
  // Keys without a counterpart end here. The text they type still arrives, as a text input event
  // of its own.
  if (key == Key::None) return;
  bool down = event.state == SDL_PRESSED;
  Input::Post(Input::KeyChanged{key, down});
  // Pasted text goes the way of typed text, after the key itself. A held key sends further
  // presses, so each repeat pastes again.
  if (down && key == Key::V && (event.keysym.mod & KMOD_CTRL)) {
    // SDL allocates the clipboard text for the caller, who must give it back with SDL_free.
    std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) Input::Post(Input::TextTyped{pasted.get()});
  }
}

void HandleResize(const SDL_WindowEvent& event) {
  // The event gives the size in window units. It is used only if the window cannot be found;
  // otherwise the drawable size, in pixels, replaces it.
  ScreenSize size{event.data1, event.data2};
  if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) {
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  }
  // A size with an empty side is ignored and the last one stays.
  if (size.width > 0 && size.height > 0) SetScreen(size);
}

void SetFocused(bool now) {
  // The new state is stored before the broadcast, and the old one decides whether there is any:
  // two losses in a row are broadcast once.
  if (std::exchange(focused, now) != now) BroadcastFocus(now);
}

void SetPaused(bool now) {
  if (std::exchange(paused, now) != now) BroadcastPause(now);
}

void HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return HandleResize(event);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // Maximising a window that was not minimised comes here too; SetPaused then finds nothing to
    // change.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return SetPaused(false);
    case SDL_WINDOWEVENT_LEAVE:
      return Input::Post(Input::MouseLeft{});
    case SDL_WINDOWEVENT_CLOSE:
      return Quit();
  }
}

void Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return PostMousePosition(event.motion.windowID, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleButton(event.button);
    case SDL_MOUSEWHEEL:
      return Input::Post(Input::WheelTurned{Vector2(event.wheel.x, event.wheel.y)});
    case SDL_FINGERDOWN:
      return HandleFinger(event.tfinger, Change::Down);
    case SDL_FINGERMOTION:
      return HandleFinger(event.tfinger, Change::Move);
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger, Change::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Post(Input::TextTyped{event.text.text});
  }
}

}  // namespace

void PollWindowEvents() {
  // Until SDL's events are initialised there is no queue to read.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // An interrupt from the terminal arrives as a quit event, with or without a window.
    if (event.type == SDL_QUIT) Quit();
    // Without a window the queue is still emptied, but only a quit has an effect.
    if (!Platform().headless) Dispatch(event);
  }
}

}  // namespace fenmo
