#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/files.h"
#include "base/synchronized.h"

namespace fenmo {

// The engine that fetches a module's packages. Any other number means NewDownload.
enum class DownloadType { NewDownload = 1, PlexaDownload = 2, RangewayDownload = 3 };
FENMO_ENUM_NAMES(DownloadType, NewDownload, PlexaDownload, RangewayDownload)

// The configuration of the process: built-in defaults, then "config.txt", then the stored override, and
// at any time the scripts. Main thread only, but for the synchronized values, which workers read too.
struct AppConst {
  static constexpr const char* BundleDataName = "res_bundle_data.dat";
  static constexpr bool LuaByteMode = false;
  static constexpr int TimerInterval = 1;
  static constexpr const char* binKey = "Tovrenqa";
  static constexpr const char* EncryptExtName = ".bytes";
  static constexpr const char* AppName = "Fenmo";
  static constexpr const char* LuaTempDir = "Lua/";
  static constexpr const char* AssetDir = "StreamingAssets";
  static constexpr const char* ZipDirName = "Zips";
  static constexpr const char* ResRootDir = "exportRes/hotres1";
  static constexpr const char* HotresVersion = "version.txt";
  static constexpr const char* HotresRemoteVersion = "version_remote.txt";
  static constexpr const char* InitFile = "init.txt";
  static constexpr const char* InitLuaBundle = "lua";
  static constexpr const char* LuaBundleFile = "luabundle.txt";
  static constexpr const char* MemoryBundleFile = "menory.txt";
  static constexpr const char* HotresVersionNum = "version_num.txt";

  static inline Synchronized<bool> UpdateMode{false};
  static inline bool UpdateCheck = true;
  static inline bool LuaBundleMode = false;
  static inline bool Visitor = true;
  static inline bool GM = true;
  static inline Synchronized<bool> Demo{false};
  static inline Synchronized<std::string> Environment{"TEST"};
  static inline std::string Language = "1";
  static inline bool IsLanguage = false;
  static inline bool isReleaseEnvironment = false;
  static inline std::string ExcuteEnvironment = "DEFAULT";
  static inline std::string VersionFlag = "TEST";
  static inline std::string UpdateUrl = "http://127.0.0.1:38080/game_manager/GMServlet";
  static inline std::string CheckStopServerUrl = UpdateUrl;
  static inline std::string ApkName = "/qamo.apk";
  static inline bool EnableInstallApk = false;
  static inline std::string Channel = "Default";
  static inline std::string UpdateChannel;
  static inline std::string ChannelCode = "QB0RN20000";
  static inline std::string GameIp = "127.0.0.1";
  static inline std::string GamePort = "3888";
  static inline std::string WebIp = GameIp;
  static inline std::string WebPort = "38080";
  static inline std::string Version = "1.2.11.260625";
  static inline int SocketPort = 0;
  static inline std::string SocketAddress;
  static inline Synchronized<bool> showAssertDialog{false};
  static inline bool isDotBeforeLogin = true;
  static inline bool isGameDotEnable = true;
  static inline std::optional<std::string> clientIp;
  static inline DownloadType UseDownloadType = DownloadType::PlexaDownload;
  static inline int dowloadRetryTimes = 2;
  static inline int updateType = 0;
  static inline std::string ReferenceChannel;

  static fs::path FrameworkRoot();
  static std::string AppVersion() { return Version + "_" + VersionFlag; }

  // Any thread.
  static bool IsProduction() { return Environment.Get() == "PROD"; }
};

}  // namespace fenmo
