#pragma once

#include "engine/scene/scene_object.h"

namespace fenmo {

// The root object's component and the first thing that runs: it opens the log, reads the configuration
// and creates the core objects, whose own components go on from there.
class AppMain final : public Component {
 public:
  // Null before the first scene has loaded.
  static AppMain* Instance() { return instance.Get(); }

  // Applies "config.txt", the activity's channel code and the stored override, in that order. Raises an
  // Error at the first fault.
  static void InitConfig(std::string_view content);
  static void ReplaceConfig();
  // The error at which the configuration stopped, so that later settings kept their built-in defaults;
  // empty when it did not stop.
  static inline std::string configError;

  // Creates each core object from its template, unless the scene has one of that name.
  void CheckInit();
  static void CheckInit(const std::string& name);

  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  Routine LoadConfig();

  static inline Handle<AppMain> instance;
  const std::vector<std::string> objNames = {"GameManager", "EventSystem"};
};

}  // namespace fenmo
