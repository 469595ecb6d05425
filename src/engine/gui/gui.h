#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

// The immediate-mode GUI, for testers' overlays. It lies over everything else and needs neither templates
// nor an event system. Unlike elsewhere, y counts pixels down from the top. Main thread only.
namespace fenmo {

// A component that states its overlay afresh in every GUI pass: once a frame, and once more when the pass
// met characters that it had not shown before.
class GuiComponent : public Component {
 public:
  virtual void OnGui() = 0;

  // An override calls these too.
  void OnEnable() override;
  void OnDisable() override;
};

struct GuiStyle {
  int fontSize = 18;
  Color textColor;
  // For a window.
  Handle<Texture> background;
};

// Only within OnGui.
namespace Gui {

void Label(const Rect& area, std::string_view text, const GuiStyle& style);

// `content` places the two below, counting from the window's corner.
void Window(const Rect& area, const std::string& title, const GuiStyle& style,
            const std::function<void()>& content);
// Wraps its text. `scroll` is both obeyed and kept up to date.
void ScrollingLabel(const Rect& area, std::string_view text, const GuiStyle& style, Vector2& scroll);
// True in the one pass in which a click on it ends.
bool Button(const Rect& area, const std::string& text, const GuiStyle& style);

}  // namespace Gui
}  // namespace fenmo
