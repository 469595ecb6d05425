/*
 * Makes the three net components known to the engine by type and ties Connection::StopAll to
 * shutdown.
 */
#include "net/install.h"

#include "engine/scene/frame.h"
#include "net/captrue_screen_shot.h"
#include "net/native_bridge.h"
#include "net/network_manager.h"

namespace fenmo {

void InstallNet() {
  RegisterComponents<CaptrueScreenShot, NativeBridge, NetworkManager>();
  AddShutdownStep(Connection::StopAll);
}

}  // namespace fenmo
