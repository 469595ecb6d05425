#pragma once

namespace fenmo {

// Registers the animator and its clips.
void InstallAnimation();

}  // namespace fenmo
