#pragma once

namespace fenmo {

// Registers the path follower and the authoring components.
void InstallPaths();
void BindPaths();

}  // namespace fenmo
