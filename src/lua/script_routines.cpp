/*
 * Runs each script routine as an engine routine on one shared component: resume the Lua coroutine,
 * wait for what it returns, repeat until it returns nil.
 */
#include "lua/script_routines.h"

namespace fenmo::lua {
namespace {

// Has to be set before the first StartScriptRoutine, which dereferences it.
Handle<Component> runner;

Routine Drive(Function resume) {
  while (Value awaited = resume.Call<Value>()) {
    if (std::optional<double> seconds = awaited.As<double>()) {
      co_await WaitSeconds(*seconds);
    } else if (std::optional<std::string> failure = awaited.As<std::string>()) {
      throw ScriptError::Of(*failure);
    } else if (HostRoutine* routine = awaited.As<HostRoutine*>().value_or(nullptr)) {
      co_await routine->Take();
    } else {
      // True lands here, as does any other value not matched above.
      co_await NextFrame();
    }
  }
}

}  // namespace

void SetRoutineRunner(Component& component) { runner = component; }

void StartScriptRoutine(Function resume) { runner->StartRoutine(Drive(std::move(resume))); }

}  // namespace fenmo::lua
