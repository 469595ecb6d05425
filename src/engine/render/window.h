#pragma once

#include <string>

// The window, and the graphics context that everything is drawn with. A process has one context in its
// life, which the engine's shutdown closes. Main thread only.
namespace fenmo {

// Resizable, and as large as Screen(). From then on every frame is drawn. Raises an Error when it cannot.
void OpenWindow(const std::string& title);
bool HasWindow();
void PresentWindow();

// Without a window this makes an offscreen context, which needs neither a display nor a graphics card.
// Raises an Error when it cannot.
void RequireGraphicsContext();
bool HasGraphicsContext();
void CloseGraphicsContext();

}  // namespace fenmo
