/*
 * Joins module and func into one dotted name and looks it up through the Lua manager. When func is
 * missing, the name is the module alone, without the dot.
 */
#include "host/util/calls.h"

namespace fenmo::Util {

lua::Function GetFunction(std::string_view funcName, bool beLogMiss) {
  auto* manager = FindManager<LuaManager>();
  return manager ? manager->GetLuaFunction(funcName, beLogMiss) : nullptr;
}

lua::Function GetLuaFuncion(std::string_view module, MaybeText func) {
  return GetFunction(BuildString(module, ".", func), true);
}

void CallLuaMethod(std::string_view module, MaybeText func, bool beLogMiss) {
  GetFunction(BuildString(module, ".", func), beLogMiss)();
}

}  // namespace fenmo::Util
