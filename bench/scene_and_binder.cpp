/*
 * Measures three costs of the host: a method call from Lua through its binding, a frame with many
 * objects that do nothing, and the memory in use while scripts make and destroy a million objects.
 * The binding is set against a function written on the plain Lua C API, with the same loop for
 * both.
 */
#include <benchmark/benchmark.h>
#include <lua.hpp>
#include <malloc.h>

#include "engine/scene/frame.h"
#include "lua/state.h"
#include "support/sandbox.h"

namespace fenmo {
namespace {

constexpr int callsPerRun = 100'000;

// What Transform.IsChildOf would be, written by hand.
int HandWrittenIsChildOf(lua_State* state) {
  // luaL_checkudata raises a Lua error unless the value carries the metatable of that name, so the
  // cast sees only userdata set up by DefineHandWritten.
  auto* self = *static_cast<Transform**>(luaL_checkudata(state, 1, "HandWritten"));
  auto* other = *static_cast<Transform**>(luaL_checkudata(state, 2, "HandWritten"));
  lua_pushboolean(state, self->IsChildOf(*other));
  return 1;
}

void DefineHandWritten(lua_State* state, Transform& transform) {
  // The userdata holds the pointer itself. NOLINTNEXTLINE(bugprone-sizeof-expression)
  *static_cast<Transform**>(lua_newuserdata(state, sizeof(Transform*))) = &transform;
  // On a later run in the same state, luaL_newmetatable pushes the table made before, and its
  // __index is set anew. The calls below then take off what was pushed: the function goes into the
  // new table, that into the metatable, and the global takes the userdata, which leaves the stack
  // as it was.
  luaL_newmetatable(state, "HandWritten");
  lua_newtable(state);
  lua_pushcfunction(state, HandWrittenIsChildOf);
  lua_setfield(state, -2, "IsChildOf");
  lua_setfield(state, -2, "__index");
  lua_setmetatable(state, -2);
  lua_setglobal(state, "handWritten");
}

void MethodCall(benchmark::State& state, const char* object) {
  SceneObject& subject = SceneObject::Create("subject");
  Sandbox::Lua("bound = Engine.SceneObject.Find('subject').transform");
  DefineHandWritten(lua::State::Current()->MainThread(), subject.GetTransform());
  // `object` is a local, so the global is looked up once per 100,000 calls. KeepRunningBatch
  // counts each call as an iteration, so the reported time is that of one call.
  std::string loop =
      fmt::format("local object = {} for _ = 1, {} do object:IsChildOf(object) end", object, callsPerRun);
  while (state.KeepRunningBatch(callsPerRun)) Sandbox::Lua(loop);
  DestroyImmediate(subject);
}
BENCHMARK_CAPTURE(MethodCall, Bound, "bound");
BENCHMARK_CAPTURE(MethodCall, HandWritten, "handWritten");

struct Idle : Component {};

void FrameWithIdleObjects(benchmark::State& state) {
  std::vector<Handle<SceneObject>> objects;
  objects.reserve(state.range(0));
  for (int i = 0; i < state.range(0); ++i)
    objects.emplace_back(SceneObject::Create("idle").AddComponent<Idle>().Owner());
  RunFrame();
  for (auto _ : state) RunFrame();
  for (const Handle<SceneObject>& object : objects) Destroy(*object);
  RunFrame();
}
BENCHMARK(FrameWithIdleObjects)->Arg(0)->Arg(100'000);

// "growth" is the peak of memory in the second half of the run over that in the first.
void MillionObjectsFromLua(benchmark::State& state) {
  auto peakOverHalf = [] {
    double peak = 0;
    // 500 frames of 1000 objects make half a million, and the two halves together the million.
    for (int frame = 0; frame < 500; ++frame) {
      double luaKiB = std::stod(Sandbox::Lua(
          "for _ = 1, 1000 do Engine.Destroy(Engine.SceneObject.New('fish').transform.gameObject) end return "
          "collectgarbage('count')"));
      RunFrame();
      peak = std::max(peak, luaKiB * 1024 + mallinfo2().uordblks);
    }
    return peak;
  };
  std::vector<double> peaks;
  for (auto _ : state) {
    while (peaks.size() < 2) peaks.push_back(peakOverHalf());
  }
  state.counters["growth"] = peaks[1] / peaks[0];
  state.counters["peakMiB"] = peaks[1] / (1 << 20);
}
BENCHMARK(MillionObjectsFromLua)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenmo
