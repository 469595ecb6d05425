#pragma once

namespace fenmo {

// Registers the path component and has the tweens advanced every frame.
void InstallTweens();

}  // namespace fenmo
