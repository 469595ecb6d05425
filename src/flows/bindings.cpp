#include "flows/game_manager.h"
#include "flows/install.h"
#include "flows/lua_helper.h"
#include "host/bundle_files.h"
#include "host/lua_manager.h"
#include "host/object_pool_manager.h"
#include "host/resource_manager.h"
#include "host/sound_manager.h"
#include "lua/bind.h"
#include "net/network_manager.h"

namespace fenmo {

void BindFlows() {
  lua::Class<GameManager, Manager>("Tarnwick.GameManager")
      .Variable("isUpdateModulChange", &GameManager::isUpdateModulChange)
      .Function("GetBuffKeyLen", &GetBuffKeyLen)
      .Function("LoadFromFile", &LoadFromFile)
      .Function("LoadAndDecode", &LoadAndDecode)
      .Method("OnInitialize", &GameManager::OnInitialize)
      .Method("QuitGame", &GameManager::QuitGame);

  lua::Table("Tarnwick.LuaHelper")
      .Function("GetType", &LuaHelper::GetType)
      .Function("GetNetManager", &FindManager<NetworkManager>)
      .Function("GetSoundManager", &FindManager<SoundManager>)
      .Function("GetGameManager", &FindManager<GameManager>)
      .Function("GetPoolManager", &FindManager<ObjectPoolManager>)
      .Function("GetResourceManager", &FindManager<ResourceManager>)
      .Function("GetLuaManager", &FindManager<LuaManager>)
      .Function("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc)
      .Function("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc);
}

}  // namespace fenmo
