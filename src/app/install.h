#pragma once

#include <string>

namespace fenmo {

// Sets up every system, component and binding of the program, once, after SetPlatform. Returns the name
// of the first scene, whose loading starts the host.
std::string InstallEverything();

}  // namespace fenmo
