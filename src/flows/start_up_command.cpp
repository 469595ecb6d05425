/*
 * Prepares the facade at start-up: the command for dispatched messages is registered first, so it
 * is already in place while the managers are being added.
 */
#include "flows/start_up_command.h"

#include "flows/game_manager.h"
#include "host/lua_manager.h"
#include "host/object_pool_manager.h"
#include "host/resource_manager.h"
#include "host/sound_manager.h"
#include "host/timer_manager.h"
#include "net/network_manager.h"

namespace fenmo {

void StartUpCommand::Execute(IMessage&) {
  AppFacade& facade = AppFacade::Instance();
  facade.RegisterCommand(NotiConst::DISPATCH_MESSAGE, CommandOf<SocketCommand>);
  // The sequence of these calls is significant. Put a new manager after those it relies on and
  // before those that rely on it.
  facade.AddManager<LuaManager>(ManagerName::Lua);
  facade.AddManager<SoundManager>(ManagerName::Sound);
  facade.AddManager<TimerManager>(ManagerName::Timer);
  facade.AddManager<NetworkManager>(ManagerName::Network);
  facade.AddManager<GameManager>(ManagerName::Game);
  facade.AddManager<ObjectPoolManager>(ManagerName::ObjectPool);
  facade.AddManager<ResourceManager>(ManagerName::Resource);
}

}  // namespace fenmo
