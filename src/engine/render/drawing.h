#pragma once

#include "engine/render/drawable.h"

// Making pictures of the scene. A picture is every enabled camera in order of depth, then the screen
// overlay, then the top layer. Headless, nothing is drawn until one of these is called. Main thread only.
namespace fenmo {

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

// Draws and shows the frame, when there is a window.
void DrawWindow();

// Draws the scene as it stands now, and returns the screen's pixels, all opaque. `above` is drawn last, in
// the overlay's space.
Picture CaptureScreen(const Geometry& above = {});

// Draws now what the camera sees, enabled or not, into its target texture. Raises an Error if it has none.
void RenderCamera(Camera& camera);

// Collects what goes over everything else, unsorted, in the overlay's space.
Signal<DrawList&>& TopLayer();

// Of the last picture.
DrawStatistics LastDrawStatistics();

// Gives back what drawing holds, and closes the window.
void ShutDownDrawing();

}  // namespace fenmo
