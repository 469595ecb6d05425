#pragma once

namespace fenmo {

// Registers the colliders and has their contacts reported every frame.
void InstallPhysics();

}  // namespace fenmo
