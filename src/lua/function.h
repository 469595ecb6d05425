#pragma once

#include <functional>

#include "base/error.h"
#include "lua/convert.h"

// References to Lua values, and the one door into Lua. Main thread only, destruction included.
namespace fenmo::lua {

// What a failed call into Lua raises.
class ScriptError final : public Error {
 public:
  ScriptError(const std::string& message, std::string traceback)
      : Error(message), traceback_(std::move(traceback)) {}
  // From a message followed by its traceback, as Lua's tracebacks are written.
  static ScriptError Of(std::string_view text);

  std::string_view Trace() const override { return traceback_; }

 private:
  std::string traceback_;
};

// Any Lua value, kept from the collector until the last copy goes. It tests false when it is nil or its
// state is gone.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(Stack stack, int index);

  // Only while there is a state.
  template <class T>
  static Value Of(const T& value);

  explicit operator bool() const;
  void Push(Stack stack) const;

  // Nothing when the value is not a T.
  template <class T>
  std::optional<T> As() const;

 private:
  struct Reference;
  std::shared_ptr<const Reference> reference_;
};

// As a last parameter, all the remaining arguments; as a result or an argument, that many values.
struct Values {
  std::vector<Value> items;
};

// Counts as a running script call: what AfterScripts is given waits until the outermost scope ends.
class ScriptScope {
 public:
  ScriptScope();
  ScriptScope(const ScriptScope&) = delete;
  ScriptScope& operator=(const ScriptScope&) = delete;
  ~ScriptScope();
};

// Runs the action now, or else as soon as the outermost call into Lua has returned. This is how a script
// can ask for the end of the state that it runs in.
void AfterScripts(std::function<void()> action);

// The current state's stack for the length of one operation, restored afterwards.
class StackScope {
 public:
  StackScope();
  ~StackScope();

  // Calls the function at First() with the values above it, in protected mode, and leaves its results
  // there. Raises a ScriptError.
  void Call() const;
  int First() const { return base_ + 2; }
  // The result at First(). Nil gives T's zero; any other value that is not a T raises an Error.
  template <class T>
  T Result() const;

  const Stack stack;

 private:
  ScriptScope running_;
  int base_;
};

// A script's function. Calling one that is not live does nothing and gives a zero result, and the callee
// may reassign or destroy the very Function that is being called.
class Function : public Value {
 public:
  using Value::Value;

  // Raises a ScriptError when the function fails.
  template <class Result = void, class... Args>
  Result Call(Args&&... args) const {
    if (!*this) return Result();
    StackScope scope;
    Push(scope.stack);
    (lua::Push(scope.stack, std::forward<Args>(args)), ...);
    scope.Call();
    if constexpr (!std::is_void_v<Result>) return scope.Result<Result>();
  }

  template <class... Args>
  void operator()(Args&&... args) const {
    Call(std::forward<Args>(args)...);
  }
};

template <>
struct Convert<Value> {
  static std::string Name() { return "any"; }
  static Fit Test(Stack, int) { return Fit::Exact; }
  static Value Get(Stack stack, int index) { return {stack, index}; }
  static void Push(Stack stack, const Value& value) { value.Push(stack); }
};

template <>
struct Convert<Values> : Convert<Value> {
  static std::string Name() { return "..."; }
  static Values Get(Stack stack, int first);
  static void Push(Stack stack, const Values& values);
};

template <>
struct Convert<Function> : Convert<Value> {
  static std::string Name() { return "function?"; }
  static Fit Test(Stack stack, int index) {
    Kind kind = stack.KindAt(index);
    return ExactIf(kind == Kind::Function || kind == Kind::Nil);
  }
  static Function Get(Stack stack, int index) { return {stack, index}; }
};

// A script's function fits any callback type; nil is an empty one. A callback that the host has set reads
// as nil.
template <class Result, class... Args>
struct Convert<std::function<Result(Args...)>> : Convert<Function> {
  struct Adapter {
    Function function;
    Result operator()(Args... args) const { return function.Call<Result>(args...); }
  };

  static std::function<Result(Args...)> Get(Stack stack, int index) {
    if (stack.KindAt(index) == Kind::Nil) return nullptr;
    return Adapter{{stack, index}};
  }

  static void Push(Stack stack, const std::function<Result(Args...)>& callback) {
    const Adapter* adapter = callback.template target<Adapter>();
    adapter ? adapter->function.Push(stack) : stack.PushNil();
  }
};

template <class T>
Value Value::Of(const T& value) {
  StackScope scope;
  lua::Push(scope.stack, value);
  return {scope.stack, scope.First()};
}

template <class T>
std::optional<T> Value::As() const {
  if (!*this) return std::nullopt;
  StackScope scope;
  Push(scope.stack);
  if (Convert<T>::Test(scope.stack, scope.First()) == Fit::No) return std::nullopt;
  return Convert<T>::Get(scope.stack, scope.First());
}

template <class T>
T StackScope::Result() const {
  if (Convert<T>::Test(stack, First()) != Fit::No) return Convert<T>::Get(stack, First());
  if (stack.KindAt(First()) == Kind::Nil) return T();
  throw Error("a script function should return {}, not {}", Convert<T>::Name(),
              DescribeAs<Convert<T>>(stack, First()));
}

}  // namespace fenmo::lua
