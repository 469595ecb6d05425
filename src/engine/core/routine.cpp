#include "engine/core/routine.h"

#include "engine/core/clock.h"

namespace fenmo {
namespace {

Wait WaitOn(double (*clock)(), double seconds) {
  return Wait([clock, end = clock() + seconds] { return clock() + Time::slack >= end; });
}

}  // namespace

Wait WaitSeconds(double scaledSeconds) { return WaitOn(Time::Now, scaledSeconds); }
Wait WaitRealSeconds(double seconds) { return WaitOn(Time::Real, seconds); }

// Every link returns here when it suspends, so the stack stays flat however routines nest or loop.
void detail::RoutineLink::Advance() {
  while (true) {
    RoutineLink* running = innermost;
    running->self.resume();
    if (innermost != running) continue;  // It awaits another routine, which starts now.
    if (!running->self.done()) return;   // It waits.
    if (running == this) break;
    innermost = running->outer;
  }
  wait = {};
  if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

}  // namespace fenmo
