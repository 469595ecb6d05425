#pragma once

#include "base/enum_names.h"
#include "engine/scene/scene_object.h"

// The device, its network and the application as a whole. Main thread only.
namespace fenmo {

enum class DEVICE_NAME { OTHERS, XIAOMI };
FENMO_ENUM_NAMES(DEVICE_NAME, OTHERS, XIAOMI)

enum class DEVICE_TYPE { OTHERS, ANDROID, IOS, WINDOWS };
FENMO_ENUM_NAMES(DEVICE_TYPE, OTHERS, ANDROID, IOS, WINDOWS)

namespace Util {

void SetDeviceInformation(DEVICE_NAME deviceName, DEVICE_TYPE deviceType);
DEVICE_NAME GetDeviceName();
DEVICE_TYPE GetDeviceType();

bool NetAvailable();
bool IsWifi();

// Frees the assets and the Lua values that nothing refers to.
void ClearMemory();

void AddGMEasterEgg(SceneObject& go);

}  // namespace Util
}  // namespace fenmo
