#include "flows/game_manager.h"

#include "engine/platform/platform.h"
#include "host/lua_manager.h"
#include "host/resource_manager.h"
#include "host/thread_manager.h"
#include "net/network_manager.h"

namespace fenmo {

void GameManager::OnCreate() {
  Owner().KeepAcrossScenes();
  ThreadManager::Init();
}

void GameManager::OnStart() {
  RequireManager<ResourceManager>().InitStartUp();
  OnInitialize();
}

void GameManager::OnInitialize() {
  LogInfo("oninitialize");
  RequireManager<ResourceManager>().UpdateMainifest();
  if (Guarded([] { RequireManager<LuaManager>().InitStart(); })) {
    initialize = true;
  } else {
    Quit(1);
  }
}

void GameManager::QuitGame() { Quit(); }

void GameManager::OnDestroy() {
  if (NetworkManager* network = GetNetManager()) Guarded([network] { network->Unload(); });
  if (LuaManager* scripts = GetLuaManager()) scripts->Close();
  LogInfo("~GameManager was destroyed");
}

}  // namespace fenmo
