#pragma once

namespace fenmo {

// Fits the root canvases to their views, settles pending layout and rebuilds the meshes that changed. Every
// frame does it before it draws; call it to have the results sooner. From within itself it does nothing.
void UpdateCanvases();

}  // namespace fenmo
