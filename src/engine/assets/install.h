#pragma once

#include <string>

#include "base/embedded.h"

namespace fenmo {

// Registers templates, scenes and manifests, opens the built-in resources and applies their
// "settings.json". Returns the name of the first scene.
std::string InstallAssets(EmbeddedFiles builtinDefaults);

}  // namespace fenmo
