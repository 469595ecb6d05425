#pragma once

#include "engine/platform/platform.h"
#include "host/app_const.h"

namespace fenmo {

// The Lua folder settings.
struct LuaConst {
  static constexpr const char* osDir = "Android";
  // What names a script, in a folder and in a Lua bundle.
  static constexpr std::string_view extension = ".lua";

  static fs::path luaDir() { return AppConst::FrameworkRoot() / "Lua"; }
  // For Lua files that are not the game's own.
  static fs::path libraryDir() { return AppConst::FrameworkRoot() / "LuaLib"; }
  static fs::path luaResDir() { return Platform().persistentDataPath / osDir / "Lua"; }
  static fs::path zbsDir() { return luaResDir() / "mobdebug/"; }

  static inline bool openLuaSocket = true;
  static inline bool openLuaDebugger = false;
};

}  // namespace fenmo
