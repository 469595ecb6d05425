#include "update/install.h"

#include "engine/assets/bundle.h"
#include "update/installed_packages.h"

namespace fenmo {

void InstallUpdate() { Bundle::OnDamage(ForgetDamagedFile); }

}  // namespace fenmo
