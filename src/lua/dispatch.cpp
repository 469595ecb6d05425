// The one door out of Lua: every bound member is called through Dispatch.

#include <algorithm>

#include "base/error.h"
#include "lua/runtime.h"

namespace fenmo::lua {
namespace {

// Absent arguments count as nil, but a form that names them all is the better fit.
Fit Test(const Overload& overload, Stack stack, int given) {
  int count = std::ssize(overload.parameters);
  // A rest parameter counts only in last place. It lifts the upper limit on arguments and lets the
  // fit stay Exact when the count differs.
  bool takesRest = count > 0 && overload.parameters.back().rest;
  if (given > count && !takesRest) return Fit::No;
  // One argument for two parameters is Loose at best. The loop then tests the second parameter
  // above the top of the stack, where it passes only if its type accepts an absent value.
  Fit fit = given == count || takesRest ? Fit::Exact : Fit::Loose;
  for (int i = 0; i < count && fit != Fit::No; ++i)
    fit = std::min(fit, overload.parameters[i].test(stack, i + 1));
  return fit;
}

// Runs once no form has accepted the call, and reports the first parameter that refuses its
// argument. If none refuses, the count is what was wrong.
std::string ExplainSingle(const Callable& callable, Stack stack, int given) {
  using enum Callable::Role;
  std::span<const TypeInfo> parameters = callable.overloads.front().parameters;
  int count = std::ssize(parameters);
  // Self takes the first stack slot but is not counted for scripts: the argument at i = 1 of a
  // method is reported as 1 + 1 - 1 = 1.
  int self = callable.role == Method;
  for (int i = 0; i < count; ++i) {
    if (parameters[i].test(stack, i + 1) != Fit::No) continue;
    std::string expected = parameters[i].name();
    std::string found = parameters[i].describe(stack, i + 1);
    // Asked before the self case below, because a setter with a single parameter has its value at
    // i = 0.
    bool isValue = callable.role == Setter && i == count - 1;
    if (isValue) return fmt::format("expected {}, got {}", expected, found);
    if (callable.role == Function || i > 0) {
      return fmt::format("argument {}: expected {}, got {}", i + 1 - self, expected, found);
    }
    // Depends on the wording that describe gives, so the two must change together.
    if (found.starts_with("a destroyed")) return "used on " + found;
    return fmt::format("expected {} as self, got {} (call it with a colon)", expected, found);
  }
  return fmt::format("takes {} arguments, got {}", count - self, given - self);
}

// As the first form that refuses it sees it, which can tell more than its kind.
std::string DescribeArgument(const Callable& callable, Stack stack, int index) {
  for (const Overload& overload : callable.overloads) {
    if (std::ssize(overload.parameters) < index) continue;
    const TypeInfo& parameter = overload.parameters[index - 1];
    if (parameter.test(stack, index) == Fit::No) return parameter.describe(stack, index);
  }
  return stack.Describe(index);
}

std::string Explain(const Callable& callable, Stack stack, int given) {
  bool isMethod = callable.role == Callable::Role::Method;
  // With a wrong self the other arguments tell little: a method called with a dot has them all
  // shifted by one.
  bool badSelf = isMethod && callable.overloads.front().parameters.front().test(stack, 1) == Fit::No;
  if (callable.overloads.size() == 1 || badSelf) return ExplainSingle(callable, stack, given);

  std::string text = "got (";
  for (int i = 1 + isMethod; i <= given; ++i)
    text += DescribeArgument(callable, stack, i) + (i < given ? ", " : "");
  text += "), but takes ";
  for (const Overload& overload : callable.overloads) {
    text += fmt::format("{}({})", &overload == callable.overloads.data() ? "" : " or ",
                        ParameterNames(overload, isMethod));
  }
  return text;
}

int Call(const Callable& callable, Stack stack) {
  int given = stack.Top();
  const Overload* best = nullptr;
  for (const Overload& overload : callable.overloads) {
    Fit fit = Test(overload, stack, given);
    // An Exact form replaces a Loose one and ends the search, while a later Loose never replaces
    // an earlier one. Ties go to the form that comes first.
    if (fit == Fit::Exact || (fit == Fit::Loose && !best)) best = &overload;
    if (fit == Fit::Exact) break;
  }
  if (!best) throw Error(Explain(callable, stack, given));
  // Conversions use the stack above the arguments, so the absent ones must really be there.
  int count = std::ssize(best->parameters);
  // A rest parameter is not padded: with three parameters, the last a rest, one argument is filled
  // up to two and the rest stays empty.
  if (given < count) lua_settop(stack.Thread(), count - best->parameters.back().rest);
  return best->invoke(stack, best->target);
}

int Dispatch(lua_State* thread) {
  const auto& callable = *static_cast<const Callable*>(lua_touserdata(thread, lua_upvalueindex(1)));
  try {
    return Call(callable, Stack(thread));
  } catch (const std::exception& error) {
    // Copies the message into Lua, after the script's position, while the exception still exists.
    // lua_error does not return, so it waits until the catch block has released the exception.
    luaL_where(thread, 1);
    lua_pushfstring(thread, "%s: %s", callable.name.c_str(), error.what());
    lua_concat(thread, 2);
  }
  return lua_error(thread);
}

}  // namespace

// The closure keeps only the address, so the callable must stay where it is for as long as scripts
// can call it.
void PushDispatcher(lua_State* thread, const Callable& callable) {
  lua_pushlightuserdata(thread, const_cast<Callable*>(&callable));
  lua_pushcclosure(thread, Dispatch, 1);
}

}  // namespace fenmo::lua
