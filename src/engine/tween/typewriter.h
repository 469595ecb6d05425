#pragma once

#include <string>
#include <string_view>

#include "engine/tween/tween.h"

namespace fenmo {

struct TypewriterStyle {
  // Markup tags take no time to write, and those left open are closed.
  bool rich = false;
  // The characters still to come show as random digits.
  bool scramble = false;
};

// Writes `text` out character by character, handing each stage to `set`.
Tween& TweenTypewriter(std::function<void(std::string)> set, std::string_view text, double duration,
                       TypewriterStyle style);

// The same into a text component, which becomes the tween's target.
template <class Label>
Tween& TweenText(Label& label, std::string_view text, double duration, TypewriterStyle style) {
  auto set = [&label](std::string written) { label.SetText(std::move(written)); };
  return TweenTypewriter(set, text, duration, style).SetTarget(label);
}

}  // namespace fenmo
