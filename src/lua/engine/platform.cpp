#include "engine/platform/platform.h"

#include "engine/platform/device.h"
#include "engine/platform/stored_settings.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

void BindPlatform() {
  Enum<PlatformKind>("Engine.PlatformKind");
  Enum<Reachability>("Engine.Reachability");

  Table("Engine.Application")
      .StaticProperty("dataPath", [] { return Platform().applicationDataPath; })
      .StaticProperty("streamingAssetsPath", [] { return Platform().StreamingAssetsPath(); })
      .StaticProperty("persistentDataPath", [] { return Platform().persistentDataPath; })
      .StaticProperty("platform", [] { return Platform().kind; })
      .StaticProperty("network", [] { return Platform().network; })
      .StaticProperty("headless", [] { return Platform().headless; })
      .StaticProperty("deviceModel", &Device::Model)
      .StaticProperty("deviceId", &Device::UniqueId)
      .StaticProperty("targetFrameRate", &TargetFrameRate, &SetTargetFrameRate)
      .Function("Quit", [](std::optional<uint8_t> status) { Quit(status.value_or(0)); });

  Table("Engine.Screen")
      .StaticProperty("width", [] { return Screen().width; })
      .StaticProperty("height", [] { return Screen().height; })
      .StaticProperty("sleepAllowed", &ScreenSleepAllowed, &AllowScreenSleep);

  using namespace StoredSettings;
  using Key = std::string_view;
  Table("Engine.StoredSettings")
      .Function("GetInt",
                [](Key key, std::optional<int> fallback) { return GetInt(key, fallback.value_or(0)); })
      .Function("GetFloat",
                [](Key key, std::optional<float> fallback) { return GetFloat(key, fallback.value_or(0)); })
      .Function("GetString",
                [](Key key, std::optional<Key> fallback) { return GetString(key, fallback.value_or("")); })
      .Function("SetInt", &SetInt)
      .Function("SetFloat", &SetFloat)
      .Function("SetString", &SetString)
      .Function("HasKey", &HasKey)
      .Function("DeleteKey", &DeleteKey)
      .Function("DeleteAll", &DeleteAll)
      .Function("Save", &Save);
}

}  // namespace fenmo::lua
