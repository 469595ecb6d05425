#pragma once

#include "engine/scene/component.h"
#include "lua/function.h"

// A script's routine is a Lua coroutine (see prelude/routines.lua) driven by one of the engine's.
namespace fenmo::lua {

// The component that the scripts' routines belong to.
void SetRoutineRunner(Component& runner);

// `resume` runs the coroutine to its next wait and returns what it waits for: true for the next frame,
// a number of seconds, or a HostRoutine; nil when it has ended, and a string, the error with the
// coroutine's own traceback, when it has failed.
void StartScriptRoutine(Function resume);

// A routine that a bound member returns. It runs when a script starts it or waits for it, once, and on
// the scripts' runner, so it must not point to a component that could end before that.
class HostRoutine final : public Object {
 public:
  explicit HostRoutine(Routine routine) : routine_(std::move(routine)) {}

  Routine Take() { return std::move(routine_); }

 private:
  Routine routine_;
};

template <>
struct Convert<Routine> {
  static std::string Name() { return "Routine"; }
  static void Push(Stack stack, Routine routine) {
    lua::Push(stack, std::make_shared<HostRoutine>(std::move(routine)));
  }
};

}  // namespace fenmo::lua
