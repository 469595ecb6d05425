#include "ui/inputs/button_extension.h"

#include "engine/core/clock.h"

namespace fenmo {

void ButtonExtension::Restart(bool down) {
  isDown = down;
  isPress = false;
  downTime = 0;
  downFrame_ = Time::FrameCount();
}

void ButtonExtension::OnFrame() {
  constexpr double longPress = 0.5;
  // The time of the press's own frame passed before it.
  if (!isDown || isPress || Time::FrameCount() == downFrame_) return;
  downTime += Time::Delta();
  isPress = downTime > longPress + Time::slack;
  if (isPress) onPress();
}

}  // namespace fenmo
