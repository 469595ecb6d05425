#pragma once

#include "base/bytes.h"
#include "lua/function.h"

// Odd services for the scripts. Their ways to the managers are FindManager itself.
namespace fenmo::LuaHelper {

// The table of the host's class of that full name. For a component that has no table it is the name,
// which serves wherever a component class is asked for; otherwise nil.
lua::Value GetType(std::string_view classname);

void OnCallLuaFunc(ByteView data, const lua::Function& func);
void OnJsonCallFunc(std::string_view data, const lua::Function& func);

}  // namespace fenmo::LuaHelper
