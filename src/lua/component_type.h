#pragma once

#include "engine/scene/component.h"
#include "lua/function.h"

namespace fenmo::lua {

// Scripts name a component class by its name or by its table.
template <>
struct Convert<ComponentType> {
  static std::string Name() { return "component class"; }

  static Fit Test(Stack stack, int index) {
    return ExactIf(stack.KindAt(index) == Kind::String || stack.ClassNameAt(index));
  }

  static const ComponentType& Get(Stack stack, int index) {
    std::string name = stack.ClassNameAt(index).value_or(std::string(stack.StringAt(index)));
    std::string_view className = Split(name, ".").back();
    const ComponentType* type = FindComponentType(className);
    if (!type) throw Error(UnknownComponentText(className));
    return *type;
  }
};

}  // namespace fenmo::lua
