#pragma once

#include "host/base.h"

namespace fenmo {

// The start-up sequencer: it takes the host from the moment its managers exist to the moment its scripts
// run, and closes Lua at shutdown. Main thread only.
class GameManager final : public Manager {
 public:
  static constexpr const char* registryName = ManagerName::Game;

  // True once the scripts have started.
  static inline bool initialize = false;
  // For the scripts' own use.
  static inline bool isUpdateModulChange = false;

  // Starts the scripts. When they cannot start, the application ends with status 1.
  void OnInitialize();
  void QuitGame();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace fenmo
