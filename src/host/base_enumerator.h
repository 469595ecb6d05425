#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace fenmo {

// A long job as a sequence of steps, whose results are read from its fields afterwards. A routine runs
// one with `co_await task`, and keeps it alive meanwhile. Nothing runs before the first advance, so the
// steps see whatever the subclass's constructor has set. Main thread only.
class BaseEnumerator : public Object {
 public:
  bool isFinish = false;

  // Runs one step. False when the sequence has ended.
  bool MoveNext() {
    if (!task) task = DoTask();
    isFinish = !task->Advance();
    return !isFinish;
  }

  // What the sequence waits for before its next step.
  Wait Current() const { return task ? task->Current() : Wait(); }

  // The next advance begins a fresh sequence.
  void Reset() { task.reset(); }

  Routine Completion() {
    while (MoveNext()) co_await Current();
  }

 protected:
  virtual Routine DoTask() = 0;

 private:
  std::optional<Routine> task;
};

}  // namespace fenmo
