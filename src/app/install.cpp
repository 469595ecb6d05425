// The one list of what the program is made of.

#include "app/install.h"

#include "engine/assets/install.h"
#include "engine/input/install.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/install.h"

namespace fenmo {

EmbeddedFiles BuiltinDefaults();

std::string InstallEverything() {
  StoredSettings::Open();
  std::string firstScene = InstallAssets(BuiltinDefaults());
  InstallRender();
  InstallInput();
  return firstScene;
}

}  // namespace fenmo
