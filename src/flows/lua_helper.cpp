/*
 * Looks up classes by name for the scripts, and passes bytes or text to script functions while
 * logging their length.
 */
#include "flows/lua_helper.h"

#include "base/utf8.h"
#include "engine/scene/component.h"
#include "lua/state.h"

namespace fenmo::LuaHelper {

lua::Value GetType(std::string_view classname) {
  lua::State* state = lua::State::Current();
  if (!state || classname.starts_with("Engine")) return nullptr;
  if (lua::Value table = state->FindClass(classname)) return table;
  // A class that lua::AllClasses lists but that has no table gives nil. Only an unlisted component
  // falls back to its name.
  bool unbound = std::ranges::count(lua::AllClasses(), classname, &lua::ClassInfo::name) == 0;
  return unbound && FindComponentType(classname) ? lua::Value::Of(classname) : nullptr;
}

void OnCallLuaFunc(ByteView data, const lua::Function& func) {
  func(data);
  LogWarning("OnCallLuaFunc length:>>{}", data.size());
}

void OnJsonCallFunc(std::string_view data, const lua::Function& func) {
  LogWarning("OnJsonCallback data:>>{} lenght:>>{}", data, DecodeUtf8(data).size());
  func(data);
}

}  // namespace fenmo::LuaHelper
