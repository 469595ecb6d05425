#include "engine/core/routine.h"

#include "engine/core/clock.h"

namespace fenmo {

Wait WaitSeconds(double scaledSeconds) {
  return Wait([end = Time::Now() + scaledSeconds] { return Time::Now() + Time::slack >= end; });
}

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
