#include <benchmark/benchmark.h>

#include "engine/core/clock.h"
#include "support/sandbox.h"

// All benchmarks share one headless host at 30 frames a second; each clears away what it made.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  fenmo::Sandbox sandbox;
  sandbox.StartHost();
  fenmo::Time::ForceStep(1.0 / 30);
  benchmark::RunSpecifiedBenchmarks();
}
