/*
 * Hooks the installed-package record into bundle loading through two callbacks.
 */
#include "update/install.h"

#include "engine/assets/bundle.h"
#include "host/bundle_files.h"
#include "update/installed_packages.h"

namespace fenmo {

void InstallUpdate() {
  Bundle::OnDamage(ForgetDamagedFile);
  // Reads both lists afresh at each call.
  SetCarriedCopyRule(WhyNotCarried);
}

}  // namespace fenmo
