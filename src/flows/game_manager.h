#pragma once

#include "base/files.h"
#include "flows/version_reply.h"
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

  // Of the file list's fetch in CheckUpdate, in seconds.
  int update_timeout = 20;

  // In update mode, start-up goes through these three in turn. Each leads on to the next.
  void RequestStopServerState() { StartRoutine(ShowStopNotice()); }
  void RequestUpdateUrl();
  // Starts the scripts. When they cannot start, the application ends with status 1.
  void OnInitialize();
  void QuitGame();

  // The older update, for a version reply that the scripts have fetched. It ends by starting the scripts or
  // by quitting. Raises an Error for a faulty reply.
  void CheckUpdate(const VersionElement& data);
  void OnUpdateVersionFailed();

  Routine ExtractFile(std::string localPath, fs::path writePath);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine Init();
  Routine ShowStopNotice();
  Routine FollowOffer(VersionOffer offer);
};

}  // namespace fenmo
