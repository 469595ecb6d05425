#include "engine/toolkit/canvas.h"

#include <benchmark/benchmark.h>

#include "engine/scene/frame.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/text.h"

namespace fenmo {
namespace {

// Frames of a canvas with 500 images in layout groups and 500 texts on them, of which so many change each
// frame. Collecting the draw list counts; the device's work does not.
void CanvasFrame(benchmark::State& state) {
  SceneObject& root = SceneObject::Create("Canvas");
  auto& canvas = root.AddComponent<Canvas>();
  std::vector<Text*> texts;
  for (int row = 0; row < 25; ++row) {
    Transform& group = SceneObject::Create("Row", &root.GetTransform()).GetTransform();
    group.Owner().AddComponent<HorizontalLayoutGroup>();
    for (int column = 0; column < 20; ++column) {
      auto& image = SceneObject::Create("Cell", &group).AddComponent<Image>();
      texts.push_back(&SceneObject::Create("Label", &image.GetTransform()).AddComponent<Text>());
      texts.back()->SetText("金币 1234567");
    }
  }
  RunFrame();

  int64_t meshes = Graphic::RebuildCount(), layouts = LayoutRebuildCount(), score = 0;
  DrawList list;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) texts[i]->SetText(fmt::format("金币 {}", ++score));
    RunFrame();
    list.clear();
    canvas.Draw(nullptr, list);
  }
  auto perFrame = [](int64_t count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
  state.counters["meshesRebuilt"] = perFrame(Graphic::RebuildCount() - meshes);
  state.counters["layoutsRebuilt"] = perFrame(LayoutRebuildCount() - layouts);
  DestroyImmediate(root);
}
BENCHMARK(CanvasFrame)->ArgName("changedTexts")->Arg(0)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fenmo
