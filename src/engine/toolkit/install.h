#pragma once

namespace fenmo {

// Registers the UI components, shows the canvases to the pointer, and brings them up to date every frame.
void InstallToolkit();

}  // namespace fenmo
