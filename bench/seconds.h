#pragma once

#include <chrono>

// Wall-clock time for the benchmarks that time one part of a run, or another program, by hand.
namespace fenmo {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace fenmo
