#pragma once

namespace fenmo {

// Registers pictures, shaders, materials, meshes, cameras and renderers, and has the window drawn.
void InstallRender();

}  // namespace fenmo
