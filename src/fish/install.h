#pragma once

namespace fenmo {

// Registers the components and assets of the fish scene.
void InstallFish();
void BindFish();

}  // namespace fenmo
