#include "host/util/application.h"

#include "engine/platform/platform.h"
#include "host/lua_manager.h"
#include "host/persistent_objects.h"

namespace fenmo::Util {
namespace {

DEVICE_NAME m_DeviceName = DEVICE_NAME::OTHERS;
DEVICE_TYPE m_DeviceType = DEVICE_TYPE::OTHERS;

}  // namespace

void SetDeviceInformation(DEVICE_NAME deviceName, DEVICE_TYPE deviceType) {
  m_DeviceName = deviceName;
  m_DeviceType = deviceType;
}

DEVICE_NAME GetDeviceName() { return m_DeviceName; }
DEVICE_TYPE GetDeviceType() { return m_DeviceType; }

bool NetAvailable() { return Platform().network != Reachability::None; }
bool IsWifi() { return Platform().network == Reachability::Lan; }

void ClearMemory() {
  // Lua goes first: an asset is in use for as long as an uncollected Lua value holds it.
  if (auto* manager = FindManager<LuaManager>()) manager->LuaGC();
  Bundle::ReleaseUnusedAssets();
}

void AddGMEasterEgg(SceneObject& go) { go.GetOrAddComponent<GMEasterEgg>(); }

}  // namespace fenmo::Util
