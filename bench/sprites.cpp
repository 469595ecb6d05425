#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"

namespace fenmo {
namespace {

// One picture of that many sprites with one material and texture, read back so that the device's work counts.
void Sprites(benchmark::State& state) {
  SceneObject& root = SceneObject::Create("Sprites");
  Camera& camera = root.AddComponent<Camera>();
  camera.targetTexture = std::make_shared<RenderTexture>(640, 360);
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(16, 16));
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject& object = SceneObject::Create("Sprite", &root.GetTransform());
    object.GetTransform().SetPosition({i % 80 * 0.2f - 8, i / 80 % 50 * 0.2f - 5, 1 + i % 7});
    object.AddComponent<SpriteRenderer>().sprite = sprite;
  }

  // The first picture also makes the context and compiles the shader.
  RenderCamera(camera);
  camera.targetTexture->Pixels();
  for (auto _ : state) {
    RenderCamera(camera);
    camera.targetTexture->Pixels();
  }
  state.counters["drawCalls"] = LastDrawStatistics().drawCalls;
  DestroyImmediate(root);
}
BENCHMARK(Sprites)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fenmo
