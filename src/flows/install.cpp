/*
 * Registers the components of the flows and sets StartUpCommand as the facade's start-up command,
 * for use before the facade starts.
 */
#include "flows/install.h"

#include "flows/app_main.h"
#include "flows/asyn_load_scene.h"
#include "flows/game_manager.h"
#include "flows/main_component.h"
#include "flows/start_up_command.h"
#include "flows/www_comp.h"

namespace fenmo {

void InstallFlows() {
  RegisterComponents<AppMain, AsynLoadScene, GameManager, Main, WWWComp>();
  AppFacade::startUpCommand = CommandOf<StartUpCommand>;
}

}  // namespace fenmo
