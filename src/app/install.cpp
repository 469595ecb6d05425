// The one list of what the program is made of.

#include "app/install.h"

#include "engine/assets/install.h"
#include "engine/platform/stored_settings.h"

namespace fenmo {

EmbeddedFiles BuiltinDefaults();

std::string InstallEverything() {
  StoredSettings::Open();
  std::string firstScene = InstallAssets(BuiltinDefaults());
  return firstScene;
}

}  // namespace fenmo
