/*
 * Tells scripts about their surroundings: the platform, folders, network and device, the screen,
 * and a small store of saved values. BindPlatform registers two enums and three tables, mostly
 * through short lambdas that ask the host at each read. Reading changes nothing, while the
 * setters, Quit and the store's functions act on the host.
 */
#include "engine/platform/platform.h"

#include "engine/platform/device.h"
#include "engine/platform/stored_settings.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

// The lambdas around Platform() and Screen() are needed because the values are members of what
// these functions return, and not functions that could be bound by address.
void BindPlatform() {
  Enum<PlatformKind>(
      "Engine.PlatformKind",
      "The platform that the host behaves as, which --platform chooses; every branch runs on every machine.");
  Enum<Reachability>(
      "Engine.Reachability",
      "The network that the host reports, which --network chooses: Mobile is a metered one, Lan a free one.");

  // A status is a uint8_t, so it runs from 0 to 255. Quit does not stop the script: the frame is
  // finished first, and the code after the call still runs. As the first failing status stands,
  // Quit(3) followed by Quit(5) ends with 3, and Quit() followed by Quit(3) also ends with 3.
  Table("Engine.Application")
      .Doc("Where and on what the application runs, and its frame rate and end.")
      .StaticProperty("dataPath", [] { return Platform().applicationDataPath; })
      .Doc("the application folder, APP_DIR, as an absolute path without a trailing separator")
      .StaticProperty("streamingAssetsPath", [] { return Platform().StreamingAssetsPath(); })
      .Doc("the packaged, read-only data: StreamingAssets in the application folder")
      .StaticProperty("persistentDataPath", [] { return Platform().persistentDataPath; })
      .Doc(
          "where the game writes, as --user-dir gives it; by default fenmo/<folder name> in XDG_DATA_HOME, "
          "or else in ~/.local/share")
      .StaticProperty("platform", [] { return Platform().kind; })
      .StaticProperty("network", [] { return Platform().network; })
      .StaticProperty("headless", [] { return Platform().headless; })
      .Doc("true without a window and sound")
      .StaticProperty("deviceModel", &Device::Model)
      .Doc("the maker's name for the hardware, or its architecture when it has none")
      .StaticProperty("deviceId", &Device::UniqueId)
      .Doc("made up at first use and kept with the user's data, so that it reveals nothing about the machine")
      .StaticProperty("targetFrameRate", &TargetFrameRate, &SetTargetFrameRate)
      .Doc("frames a second; 0 or less runs as fast as frames go")
      .Function("Quit", [](std::optional<uint8_t> status) { Quit(status.value_or(0)); })
      .Doc(
          "the application ends after this frame with that status, 0 by default; the first failing status "
          "stands");

  // Width and height have no setter and are fetched at each read, so a layout that depends on them
  // should read them again and not store them.
  Table("Engine.Screen")
      .Doc("The screen, or the window, in pixels.")
      .StaticProperty("width", [] { return Screen().width; })
      .StaticProperty("height", [] { return Screen().height; })
      .StaticProperty("sleepAllowed", &ScreenSleepAllowed, &AllowScreenSleep)
      .Doc("whether the screen may dim and sleep while the game runs");

  using namespace StoredSettings;
  using Key = std::string_view;
  // Within this function Key is text, not a key of the keyboard. The getters do not convert
  // between kinds: after SetInt("lives", 3), GetFloat("lives", 1.5) gives 1.5. A fallback is only
  // returned, so it cannot be told from a stored value that is equal to it; HasKey makes that
  // difference. Save is needed only when a change must be on disk before the frame ends.
  Table("Engine.StoredSettings")
      .Doc(
          "Small values that last from one run to the next, kept in the persistent data folder. Changes "
          "reach the disk at the end of their frame, all in one step.")
      .Function("GetInt",
                [](Key key, std::optional<int> fallback) { return GetInt(key, fallback.value_or(0)); })
      .Doc("the fallback, 0 by default, when the key is absent or holds another kind")
      .Function("GetFloat",
                [](Key key, std::optional<float> fallback) { return GetFloat(key, fallback.value_or(0)); })
      .Doc("the fallback, 0 by default, when the key is absent or holds another kind")
      .Function("GetString",
                [](Key key, std::optional<Key> fallback) { return GetString(key, fallback.value_or("")); })
      .Doc("the fallback, empty by default, when the key is absent or holds another kind")
      .Function("SetInt", &SetInt)
      .Function("SetFloat", &SetFloat)
      .Function("SetString", &SetString)
      .Function("HasKey", &HasKey)
      .Function("DeleteKey", &DeleteKey)
      .Function("DeleteAll", &DeleteAll)
      .Function("Save", &Save)
      .Doc("writes any changes now; a failure is an error, and the next change tries again");
}

}  // namespace fenmo::lua
