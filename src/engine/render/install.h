#pragma once

namespace fenmo {

// Registers pictures, shaders, materials, meshes, cameras and renderers.
void InstallRender();

}  // namespace fenmo
