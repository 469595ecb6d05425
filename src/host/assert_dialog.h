#pragma once

#include "engine/gui/gui.h"

namespace fenmo {

// The testers' error window. It shows the queued texts one at a time, each until "OK" is pressed, and
// waits for a landscape screen before it first appears.
class AssertDialog final : public GuiComponent {
 public:
  // Any thread. A text that has been queued since the window last opened is not queued again. The first
  // one has the dialog's object created, on the main thread.
  static void AssertMessageBox(std::string text);
  // Whether a text waits for its "OK". Any thread.
  static bool HasText();

  // The window's background.
  Handle<Texture> textbg;

  void DeclareFields(Fields& field) override { field("textbg", textbg); }
  void OnStart() override;
  void OnGui() override;

 private:
  void ShowText(const std::string& text);

  int m_wndWidth_ = 0;
  int m_wndHeight_ = 0;
  std::optional<Rect> m_windowRect_;
  Vector2 scrollPosition_;
  GuiStyle style_;
  GuiStyle styleContent_;
};

}  // namespace fenmo
