// The one list of what the program is made of.

#include "app/install.h"

#include "crypto/install.h"
#include "engine/assets/install.h"
#include "engine/input/install.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/install.h"
#include "engine/text/install.h"
#include "engine/toolkit/install.h"
#include "engine/web/install.h"
#include "lua/engine/bindings.h"
#include "ui/install.h"

namespace fenmo {

EmbeddedFiles BuiltinDefaults();

std::string InstallEverything() {
  StoredSettings::Open();
  std::string firstScene = InstallAssets(BuiltinDefaults());
  InstallWeb();
  InstallRender();
  InstallText();
  InstallInput();
  InstallToolkit();
  InstallUi();

  lua::BindCore();
  lua::BindScene();
  lua::BindPlatform();
  lua::BindAssets();
  lua::BindInput();
  lua::BindControls();
  lua::BindWeb();

  InstallCrypto();
  BindCrypto();
  lua::BindPools();
  lua::BindGraphics();
  lua::BindVideo();
  BindUi();
  return firstScene;
}

}  // namespace fenmo
