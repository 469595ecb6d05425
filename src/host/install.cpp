#include "host/install.h"

#include "engine/assets/missing_asset.h"
#include "engine/scene/spawn_pool.h"
#include "host/app_view.h"
#include "host/assert_dialog.h"
#include "host/bundle_files.h"
#include "host/debug_tools.h"
#include "host/lua_behaviour.h"
#include "host/lua_manager.h"
#include "host/object_pool_manager.h"
#include "host/persistent_objects.h"
#include "host/plexa_event_listener.h"
#include "host/resource_manager.h"
#include "host/serialize_list_comp.h"
#include "host/sound_manager.h"
#include "host/start_up_failure.h"
#include "host/timer_manager.h"

namespace fenmo {

void InstallHost() {
  RegisterComponents<LuaManager, ObjectPoolManager, ResourceManager, SoundManager, TimerManager>();
  RegisterBaseComponents<Base, Manager, View>();
  // A pool is made under its name, by CreatePool, so a script may find one but not add one.
  RegisterBaseComponents<SpawnPool>();
  RegisterComponents<AppView, DontDestroyObject, GMEasterEgg>();
  RegisterComponents<AssertDialog, DebugTools, StartUpFailure>();
  RegisterComponents<LuaBehaviour, PlexaEventListener, SerializeListComp>();
  SetClosedBundleFinder(ClosedBundleFor);
}

}  // namespace fenmo
