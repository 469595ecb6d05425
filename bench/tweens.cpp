#include <benchmark/benchmark.h>

#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"

namespace fenmo {
namespace {

// One frame with that many objects on the move. The cost of each should not grow with their number.
void RunningTweens(benchmark::State& state) {
  SceneObject& root = SceneObject::Create("Tweened");
  for (int i = 0; i < state.range(0); ++i) {
    TweenScale(SceneObject::Create("Thing", &root.GetTransform()).GetTransform(), Vector3(100), 1e6);
  }
  for (auto _ : state) RunFrame();
  state.counters["per_tween"] = benchmark::Counter(
      state.range(0), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  DestroyImmediate(root);
  RunFrame();
}
BENCHMARK(RunningTweens)->Arg(1000)->Arg(5000)->Arg(20000);

}  // namespace
}  // namespace fenmo
