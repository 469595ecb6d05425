/*
 * Registers the three developer components by type, through one call to RegisterComponents.
 */
#include "devtools/install.h"

#include "devtools/draw_gizmos.h"
#include "devtools/find_assets.h"
#include "devtools/test_context.h"

namespace fenmo {

void InstallDevtools() { RegisterComponents<FindAssets, TestContext, DrawGizmos>(); }

}  // namespace fenmo
