/*
 * Keeps Lua values alive for the host and carries calls into Lua. A Value shares a registry
 * reference marked with its state's serial, so it goes dead with that state. Each StackScope holds
 * a ScriptScope, which counts the nesting; when the outermost one ends, it runs the actions that
 * AfterScripts put off.
 */
#include "lua/function.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "lua/runtime.h"
#include "lua/state.h"

namespace fenmo::lua {
namespace {

// LuaJIT does not limit calls that pass through C, so runaway recursion would overflow the native stack.
constexpr int deepestCall = 100;

int depth = 0;
std::vector<std::function<void()>> waitingActions;
bool runningActions = false;

}  // namespace

struct Value::Reference {
  int key;
  uint64_t state;

  // Keys are reused from state to state, so without the serial an old reference could read or free
  // another value in a new state.
  bool IsLive() const { return State::Current() && State::Current()->Serial() == state; }

  ~Reference() {
    if (IsLive()) luaL_unref(State::Current()->MainThread(), LUA_REGISTRYINDEX, key);
  }
};

Value::Value(Stack stack, int index) {
  if (stack.KindAt(index) == Kind::Nil || !State::Current()) return;
  auto reference = std::make_shared<Reference>();
  lua_pushvalue(stack.Thread(), index);
  reference->key = luaL_ref(stack.Thread(), LUA_REGISTRYINDEX);
  reference->state = State::Current()->Serial();
  reference_ = std::move(reference);
}

Value::operator bool() const { return reference_ && reference_->IsLive(); }

void Value::Push(Stack stack) const {
  *this ? lua_rawgeti(stack.Thread(), LUA_REGISTRYINDEX, reference_->key) : stack.PushNil();
}

Values Convert<Values>::Get(Stack stack, int first) {
  Values values;
  for (int index = first; index <= stack.Top(); ++index) values.items.emplace_back(stack, index);
  return values;
}

void Convert<Values>::Push(Stack stack, const Values& values) {
  stack.Reserve(values.items.size() + LUA_MINSTACK);
  for (const Value& value : values.items) value.Push(stack);
}

ScriptScope::ScriptScope() {
  // Thrown before the count goes up, because the destructor does not run for a constructor that
  // throws.
  if (depth >= deepestCall) throw Error("scripts and the host have called each other {} levels deep", depth);
  ++depth;
}

ScriptScope::~ScriptScope() {
  if (--depth > 0 || waitingActions.empty()) return;
  runningActions = true;
  // The list is emptied before the first action runs, so scopes that the actions open find nothing
  // waiting.
  for (const auto& action : std::exchange(waitingActions, {})) Guarded(action);
  runningActions = false;
}

void AfterScripts(std::function<void()> action) {
  if (depth == 0) {
    action();
  } else if (runningActions) {
    // A Main that always reloads must not keep the frame from ending.
    PostToMainThread(std::move(action));
  } else {
    waitingActions.push_back(std::move(action));
  }
}

StackScope::StackScope() : stack(State::Current()->MainThread()), base_(stack.Top()) {
  stack.Reserve(LUA_MINSTACK);
  // The traceback handler goes just below the function: with 4 values on the stack it lands at 5,
  // and First() is 6.
  lua_rawgeti(stack.Thread(), LUA_REGISTRYINDEX, tracebackSlot);
}

StackScope::~StackScope() { lua_settop(stack.Thread(), base_); }

ScriptError ScriptError::Of(std::string_view text) {
  size_t traceback = std::min(text.find("\nstack traceback:"), text.size());
  return {std::string(text.substr(0, traceback)), std::string(Trim(text.substr(traceback)))};
}

void StackScope::Call() const {
  // Two arguments above a function at 6 make the top 8, and 8 - 6 = 2.
  if (lua_pcall(stack.Thread(), stack.Top() - First(), LUA_MULTRET, First() - 1) == 0) return;
  throw ScriptError::Of(stack.StringAt(First()));
}

}  // namespace fenmo::lua
