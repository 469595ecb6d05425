#pragma once

#include "engine/assets/bundle.h"

namespace fenmo {

// Finds the source of a script, in search folders or in Lua bundles. Main thread only.
class LuaFileUtils {
 public:
  // The current one; a plain one is made when there is none.
  static LuaFileUtils& Instance();

  LuaFileUtils() = default;
  LuaFileUtils(const LuaFileUtils&) = delete;
  LuaFileUtils& operator=(const LuaFileUtils&) = delete;
  virtual ~LuaFileUtils() { Dispose(); }

  bool beZip = false;
  // Each an absolute folder followed by "/?.lua".
  std::vector<std::string> searchPaths;

  std::optional<Bytes> ReadFile(const std::string& fileName);
  std::optional<std::string> FindFile(const std::string& fileName) const;
  std::optional<Bytes> ReadZipFile(const std::string& fileName);
  // For a script of a search folder that does not compile: tells the bundles' damage listener, which knows
  // whether the file is what was installed.
  void OnSyntaxError(const std::string& fileName, const std::string& error) const;
  // Whether ReadFile would find the script, without reading it.
  bool HasFile(const std::string& fileName) const;
  // Where a script of the top level that is not found was looked for.
  std::string WhereTopLevelScriptsAre() const;

  Handle<Bundle> LoadLuaBundle(const std::string& bundleName);
  static Handle<Bundle> LoadBundleFromPath(const fs::path& path);
  bool ContainsBundle(std::string_view bundleName) const { return zipMap.contains(bundleName); }
  void AddSearchBundle(const std::string& name, const Handle<Bundle>& bundle);

  void Dispose();

 protected:
  // The open Lua bundle that would hold the script, or null, and the script's name in it.
  std::pair<Bundle*, std::string> ZipEntryOf(const std::string& fileName) const;

  static inline LuaFileUtils* instance = nullptr;
  StringMap<Handle<Bundle>> zipMap;
};

// The host's file utility: it makes itself the current one and follows AppConst::LuaBundleMode.
class LuaLoader final : public LuaFileUtils {
 public:
  LuaLoader();

  void AddBundle(std::string_view bundleName, const Handle<Bundle>& bundle);
  void UnLoadBundle();
};

}  // namespace fenmo
