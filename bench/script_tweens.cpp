/*
 * Checks whether finished tweens leave memory behind through their Lua callbacks. Each round
 * starts 1000 tweens and runs a frame; after the rounds, the Lua heap is collected and its size
 * added to the C heap in use. The figure after 10 rounds stands against that after 100 more.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <optional>

#include "engine/scene/frame.h"
#include "lua/state.h"

namespace fenmo {
namespace {

// Memory in use after the first 10,000 tweens with Lua callbacks have finished, and after 100,000 more.
void FinishedScriptTweens(benchmark::State& state) {
  // Filled only when no Lua state is current.
  std::optional<lua::State> own;
  lua::State& scripts =
      lua::State::Current() ? *lua::State::Current() : own.emplace([](auto&) { return std::nullopt; });
  scripts.DoString(R"(
    local object, finished = Engine.SceneObject.New(), 0
    Bench = {}
    function Bench.StartThousand()
      for i = 1, 1000 do
        local payload = {i}
        UIUtility.Move(object, {x = i, y = 0}, 1, 0.01, function() finished = finished + #payload end, false)
      end
    end
    function Bench.LuaKiB() collectgarbage() collectgarbage() return collectgarbage("count") end
    function Bench.Finish() Engine.DestroyImmediate(object) return finished end)",
                   "bench");
  auto run = [&](int thousands) {
    for (int i = 0; i < thousands; ++i) {
      scripts.FindFunction("Bench.StartThousand")();
      RunFrame();
    }
    // LuaKiB collects twice, as an object with a finalizer is freed only in a cycle after the one
    // that finds it dead.
    double luaKiB = scripts.FindFunction("Bench.LuaKiB").Call<double>();
    return luaKiB + mallinfo2().uordblks / 1024.0;
  };

  double before = run(10), after = 0;
  for (auto _ : state) after = run(100);
  state.counters["KiB_before"] = before;
  state.counters["KiB_after"] = after;
  // Each callback adds 1, the length of its payload, so 110,000 means that all of them ran. Finish
  // also destroys the tweened object, so it comes last.
  state.counters["callbacks"] = scripts.FindFunction("Bench.Finish").Call<double>();
}
BENCHMARK(FinishedScriptTweens)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenmo
