#pragma once

namespace fenmo {

// Gives every frame a GUI pass, for as long as there is a component that takes part in it.
void InstallGui();

}  // namespace fenmo
