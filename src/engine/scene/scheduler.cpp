/*
 * Keeps the routines and repeating calls of components and runs those that are due. An entry holds
 * a handle to its owner and the owner's epoch at the start, so a changed epoch or a vanished owner
 * stops it without a search. Stopped entries are passed over at once but stay in the lists until
 * DropStopped.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace fenmo {

struct Scheduler::Running {
  Handle<Component> owner;
  uint32_t epoch;
  Routine routine;
  Wait wait;
  int64_t waitingSince = 0;

  bool IsStopped() const { return routine.IsDone() || !owner || owner->routineEpoch_ != epoch; }

  bool IsDue(Wait::Moment moment) const {
    if (IsStopped() || wait.ResumesAt() != moment) return false;
    // Other than at the end of a frame, a routine does not resume in the frame in which it began
    // to wait: one that waits since frame 10 is due in frame 11 at the earliest.
    return (moment == Wait::Moment::EndOfFrame || waitingSince < Time::FrameCount()) && wait.IsOver();
  }

  void Step() {
    routine.Advance();
    wait = routine.Current();
    waitingSince = Time::FrameCount();
  }
};

struct Scheduler::Repeating {
  Handle<Component> owner;
  uint32_t epoch;
  std::function<void()> action;
  double due;
  double interval;

  bool IsStopped() const { return !owner || owner->repeatEpoch_ != epoch; }
};

std::vector<std::unique_ptr<Scheduler::Running>> Scheduler::routines_;
std::vector<std::unique_ptr<Scheduler::Repeating>> Scheduler::repeats_;

void Scheduler::Start(Component& owner, Routine routine) {
  // The entry has its own allocation, so the reference survives when the first step starts another
  // routine and the vector grows.
  Running& running = *routines_.emplace_back(new Running{owner, owner.routineEpoch_, std::move(routine)});
  Guarded([&] { running.Step(); });
}

void Scheduler::Repeat(Component& owner, std::function<void()> action, double delay, double interval) {
  repeats_.emplace_back(
      new Repeating{owner, owner.repeatEpoch_, std::move(action), Time::Now() + delay, interval});
}

void Scheduler::ResumeRoutines(Wait::Moment moment) {
  // The count is fixed beforehand, so routines started during this pass are not resumed by it.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    Running& running = *routines_[i];
    Guarded([&] {
      if (running.IsDue(moment)) running.Step();
    });
  }
}

void Scheduler::RunRepeats() {
  for (size_t i = 0, count = repeats_.size(); i < count; ++i) {
    Repeating& repeat = *repeats_[i];
    if (repeat.IsStopped() || Time::Now() + Time::slack < repeat.due) continue;
    // Set before the action, so a failing one is still rescheduled. Missed calls are not made up
    // in a burst: due at 10 with an interval of 2, a call made at 10.5 is next due at 12, but one
    // made at 17 is due at 17.
    repeat.due = std::max(repeat.due + repeat.interval, Time::Now());
    Guarded(repeat.action);
  }
}

void Scheduler::DropStopped() {
  // By index and one at a time: the destructor of a routine's local may start another routine.
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->IsStopped()) std::unique_ptr<Running> ended = std::move(routines_[i]);
  }
  std::erase(routines_, nullptr);
  std::erase_if(repeats_, [](const auto& repeat) { return repeat->IsStopped(); });
}

}  // namespace fenmo
