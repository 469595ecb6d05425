// Stands in for a native module that a studio puts in its Native folder.

#include <lua.hpp>

extern "C" int luaopen_pb(lua_State* state) {
  lua_pushliteral(state, "the test's own pb");
  return 1;
}
