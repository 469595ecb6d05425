#pragma once

// What the files of this folder share, and nothing outside it includes.

#include <lua.hpp>

#include "lua/registry.h"

namespace fenmo::lua {

// Our entries in Lua's registry. Negative, because luaL_ref hands out the positive keys.
enum Slot {
  // The boxes by number, with weak values: it makes one object always one Lua value.
  boxesSlot = -1,
  // What the prelude offers the host, by name.
  preludeSlot = -2,
  tracebackSlot = -3,
  // Counting down from here, the metatable of each class.
  firstClassSlot = -4,
};

inline int MetatableSlot(const ClassInfo& type) { return firstClassSlot - type.number; }

inline void PushPrelude(lua_State* thread, const char* name) {
  lua_rawgeti(thread, LUA_REGISTRYINDEX, preludeSlot);
  lua_getfield(thread, -1, name);
  lua_remove(thread, -2);
}

// The __gc and __tostring of every object.
int FreeBox(lua_State* thread);
int DescribeBox(lua_State* thread);

// Pushes the C function through which scripts call these overloads.
void PushDispatcher(lua_State* thread, const Callable& callable);

}  // namespace fenmo::lua
