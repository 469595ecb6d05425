#pragma once

#include <string>

#include "base/enum_names.h"

namespace fenmo {

// clang-format off
enum class Key {
  None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
FENMO_ENUM_NAMES(Key,
  None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9)
// clang-format on

enum class MouseButton { Left, Right, Middle };
FENMO_ENUM_NAMES(MouseButton, Left, Right, Middle)

// One step of typing: a key that went down or repeats, or else a piece of text.
struct Keystroke {
  Key key = Key::None;
  std::string text;
};

}  // namespace fenmo
