#include "host/debug_tools.h"

#include <fmt/core.h>

#include "engine/core/clock.h"

namespace fenmo {

void DebugTools::OnFrame() {
  ++m_frame_;
  m_elapseTime_ += Time::Delta();
  if (m_elapseTime_ + Time::slack < 1) return;
  // With the slack, rounding in the sum cannot turn an even 30 into 29.
  m_fps_ = static_cast<int>(m_frame_ / (m_elapseTime_ - Time::slack));
  m_frame_ = 0;
  m_elapseTime_ = 0;
}

void DebugTools::OnGui() {
  if (!isShowTools) return;
  Color color = m_fps_ < 30 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
  Gui::Label({0, 0, 400, 400}, fmt::format("FPS: {}", m_fps_), {.fontSize = 35, .textColor = color});
}

}  // namespace fenmo
