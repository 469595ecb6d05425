#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// Routines: long operations written as the steps they perform. Main thread only.
//
//   Routine Blink(Handle<SceneObject> lamp) {
//     co_await WaitSeconds(0.5);
//     lamp->SetActive(false);
//   }
//
// A routine can await a Wait, another routine (whose result or error it receives), or anything with a
// Completion() that gives one of those. Nothing runs before the first Advance; Component::StartRoutine
// does the advancing. Take parameters by value: a reference would dangle at the first wait.
//
// GCC 12 destroys a lambda's captures or an aggregate's members twice when the temporary is written
// inside a co_await expression. Give such an argument a name on the line before.
namespace fenmo {

// What a paused routine waits for.
class Wait {
 public:
  enum class Moment { AfterFrameHooks, EndOfFrame };

  Wait() = default;
  explicit Wait(std::function<bool()> condition) : condition_(std::move(condition)) {}
  explicit Wait(Moment moment) : moment_(moment) {}

  Moment ResumesAt() const { return moment_; }
  bool IsOver() const { return !condition_ || condition_(); }

 private:
  std::function<bool()> condition_;
  Moment moment_ = Moment::AfterFrameHooks;
};

inline Wait NextFrame() { return {}; }
// Resumes once this frame has been drawn.
inline Wait EndOfFrame() { return Wait(Wait::Moment::EndOfFrame); }
Wait WaitSeconds(double scaledSeconds);

// Tests the condition once a frame, from the next frame on.
template <class Condition>
Wait WaitUntil(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture by reference: the routine keeps its locals");
  return Wait(condition);
}

template <class Result>
class RoutineOf;

namespace detail {

// Routines that await each other form a chain. Its root knows the innermost link, which is the one to
// resume, and what that link waits for.
struct RoutineLink {
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(Wait next) {
    root->wait = std::move(next);
    return {};
  }

  template <class Result>
  auto await_transform(RoutineOf<Result> inner) {
    return typename RoutineOf<Result>::Awaiter(std::move(inner), *this);
  }

  template <class Operation>
  auto await_transform(Operation&& operation) -> decltype(await_transform(operation.Completion())) {
    return await_transform(operation.Completion());
  }

  // On the root: runs the chain until it waits or ends.
  void Advance();

  std::coroutine_handle<> self;
  RoutineLink* outer = nullptr;
  RoutineLink* root = this;
  RoutineLink* innermost = this;
  Wait wait;
  std::exception_ptr error;
};

template <class Result>
struct RoutineResult : RoutineLink {
  void return_value(Result value) { result.emplace(std::move(value)); }
  std::optional<Result> result;
};

template <>
struct RoutineResult<void> : RoutineLink {
  void return_void() {}
};

}  // namespace detail

// Owns a routine. Dropping it stops the routine where it waits and destroys its locals.
template <class Result>
class [[nodiscard]] RoutineOf {
 public:
  struct promise_type : detail::RoutineResult<Result> {
    RoutineOf get_return_object() {
      this->self = std::coroutine_handle<promise_type>::from_promise(*this);
      return RoutineOf(this);
    }
  };
  class Awaiter;

  RoutineOf() = default;
  RoutineOf(RoutineOf&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
  RoutineOf& operator=(RoutineOf other) noexcept {
    std::swap(promise_, other.promise_);
    return *this;
  }
  ~RoutineOf() {
    if (promise_) promise_->self.destroy();
  }

  // Runs one step, up to the next wait. False when the routine has ended; its error is raised here.
  bool Advance() {
    if (!IsDone()) promise_->Advance();
    return !IsDone();
  }

  bool IsDone() const { return !promise_ || promise_->self.done(); }
  Wait Current() const { return promise_ ? promise_->wait : Wait(); }

 private:
  explicit RoutineOf(promise_type* promise) : promise_(promise) {}

  promise_type* promise_ = nullptr;
};

template <class Result>
class RoutineOf<Result>::Awaiter {
 public:
  Awaiter(RoutineOf inner, detail::RoutineLink& outer) : inner_(std::move(inner)), outer_(&outer) {}

  bool await_ready() const { return inner_.IsDone(); }

  void await_suspend(std::coroutine_handle<>) {
    inner_.promise_->outer = outer_;
    inner_.promise_->root = outer_->root;
    outer_->root->innermost = inner_.promise_;
  }

  Result await_resume() {
    if (inner_.promise_ && inner_.promise_->error) std::rethrow_exception(inner_.promise_->error);
    if constexpr (!std::is_void_v<Result>) return std::move(*inner_.promise_->result);
  }

 private:
  RoutineOf inner_;
  detail::RoutineLink* outer_;
};

using Routine = RoutineOf<void>;

}  // namespace fenmo
