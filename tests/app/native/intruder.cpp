// Stands in for a library that was left in the folder that the host is started from. Were it ever
// loaded, it would say so and leave a file in that folder.

#include <lua.hpp>

#include <cstdio>

namespace {

constexpr const char* mark = "the working folder's library ran";

__attribute__((constructor)) void LeaveMark() {
  std::puts(mark);
  std::fflush(stdout);
  if (FILE* file = std::fopen("library ran", "w")) std::fclose(file);
}

}  // namespace

extern "C" int luaopen_pb(lua_State* state) {
  lua_pushstring(state, mark);
  return 1;
}
