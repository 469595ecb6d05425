#pragma once

#include "host/lua_manager.h"
#include "host/util/texts.h"

// Calls into Lua by the name `module`.`func`. Without a Lua manager or a state they do nothing.
// Main thread only.
namespace fenmo::Util {

lua::Function GetFunction(std::string_view funcName, bool beLogMiss);
lua::Function GetLuaFuncion(std::string_view module, MaybeText func);

void CallLuaMethod(std::string_view module, MaybeText func, bool beLogMiss);

// With no argument or one. A missing function is logged.
template <class Result = void, class... Value>
Result CallMethod(std::string_view module, MaybeText func, Value&&... value) {
  auto* manager = FindManager<LuaManager>();
  return manager ? manager->CallFunction<Result>(BuildString(module, ".", func), value...) : Result();
}

// For a question that the scripts need not answer: a missing function gives zero, and is not logged.
template <class Result, class... Value>
Result CallMethodFor(std::string_view module, MaybeText func, Value&&... value) {
  return GetFunction(BuildString(module, ".", func), false).template Call<Result>(value...);
}

}  // namespace fenmo::Util
