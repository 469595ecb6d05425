// The one list of what the program is made of.

#include "app/install.h"

#include "crypto/install.h"
#include "devtools/install.h"
#include "download/install.h"
#include "engine/anim/install.h"
#include "engine/assets/install.h"
#include "engine/audio/install.h"
#include "engine/gui/install.h"
#include "engine/input/install.h"
#include "engine/physics/install.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/install.h"
#include "engine/text/install.h"
#include "engine/toolkit/install.h"
#include "engine/tween/install.h"
#include "engine/web/install.h"
#include "fish/install.h"
#include "flows/install.h"
#include "host/install.h"
#include "lua/engine/bindings.h"
#include "net/install.h"
#include "paths/install.h"
#include "script_api/install.h"
#include "ui/install.h"
#include "update/install.h"

namespace fenmo {

EmbeddedFiles BuiltinDefaults();

// Opens the stored settings first, then installs the engine's systems, then the program's own, and
// binds to scripts only after the last install.
std::string InstallEverything() {
  StoredSettings::Open();
  // The name is known this early but is returned only at the end. Play passes the result straight
  // to LoadSceneNow, so no scene loads before the last binding is in place.
  std::string firstScene = InstallAssets(BuiltinDefaults());
  InstallWeb();
  InstallRender();
  InstallText();
  InstallInput();
  InstallGui();
  InstallToolkit();
  InstallAudio();
  InstallPhysics();
  InstallTweens();
  InstallAnimation();

  InstallCrypto();
  InstallHost();
  InstallNet();
  InstallUpdate();
  InstallFish();
  InstallDownload();
  InstallUi();
  InstallPaths();
  InstallDevtools();
  InstallFlows();

  lua::BindCore();
  lua::BindScene();
  lua::BindPools();
  lua::BindPlatform();
  lua::BindAssets();
  lua::BindWeb();
  lua::BindRender();
  lua::BindInput();
  lua::BindGraphics();
  lua::BindControls();
  lua::BindVideo();
  lua::BindAudio();
  lua::BindPhysics();
  lua::BindTweens();
  lua::BindAnimation();

  // These do not pair off one to one with the installs above: devtools is installed without a Bind
  // call here, and the script API is bound without an Install call.
  BindCrypto();
  BindHost();
  BindNet();
  BindFish();
  BindUpdate();
  BindDownload();
  BindUi();
  BindPaths();
  BindScriptApi();
  BindFlows();
  return firstScene;
}

}  // namespace fenmo
