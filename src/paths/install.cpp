/*
 * Registers PathComp, PathTag and PathConvert as components in a single call.
 */
#include "paths/install.h"

#include "paths/authoring.h"
#include "paths/path_comp.h"

namespace fenmo {

void InstallPaths() { RegisterComponents<PathComp, PathTag, PathConvert>(); }

}  // namespace fenmo
