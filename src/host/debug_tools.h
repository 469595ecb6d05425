#pragma once

#include "engine/gui/gui.h"

namespace fenmo {

// Measures the frame rate, and shows it in the screen's corner while `isShowTools` is on.
class DebugTools final : public GuiComponent {
 public:
  static inline bool isShowTools = false;

  // Over the last whole second.
  static int GetFps() { return m_fps_; }

  void OnFrame() override;
  void OnGui() override;

 private:
  static inline int m_fps_ = 0;

  double m_elapseTime_ = 0;
  int m_frame_ = 0;
};

}  // namespace fenmo
