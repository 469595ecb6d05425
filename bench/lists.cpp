/*
 * Shows whether the cost of a scrolling frame depends on the length of the list. A ScrollingList
 * builds one list and scrolls it, first untimed to settle, then in timed stretches. The benchmark
 * reports the ratio of the long list's time to the short one's, which is near 1 if length does not
 * matter.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/scene/frame.h"
#include "ui/lists/grid_view.h"

namespace fenmo {
namespace {

// A list of 600 by 600 with items of 100 by 100, which moves to and fro around its middle.
template <class List>
class ScrollingList {
 public:
  explicit ScrollingList(int entries) : root_(SceneObject::Create("List")) {
    // Inactive while it is set up, so that the list becomes active with its template and sizes in
    // place.
    root_.SetActive(false);
    root_.GetTransform().SetSizeDelta({600, 600});
    list_ = root_.AddComponent<List>();
    list_->template_ = SceneObject::Create("Item", &root_.GetTransform());
    list_->template_->GetTransform().EnsureRect();
    if constexpr (std::is_same_v<List, GridView>) {
      list_->constraintCount = 4;
      list_->cellSize = {100, 100};
    }
    root_.SetActive(true);
    for (int i = 0; i < entries; ++i) list_->AddLuaData();
    SecondsFor(1000);
  }

  ~ScrollingList() { DestroyImmediate(root_); }

  double SecondsFor(int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
      // The part added to minus half the content size falls by 25 a frame, from 1000 at frame 0 to
      // 0 at frame 40, and then rises again.
      list_->scrollOffset = -list_->contentSize / 2 + 25 * std::abs(frame % 80 - 40);
      RunFrame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // The template is a child too, and is not counted.
  int Items() const { return root_.GetTransform().Children().size() - 1; }

 private:
  SceneObject& root_;
  Handle<List> list_;
};

// A scrolling frame with 100,000 entries against one with 100. They take turns, so both meet the same
// machine.
template <class List>
void ScrollLongAgainstShort(benchmark::State& state) {
  // One full period of the movement, so each stretch covers the same ground.
  constexpr int frames = 80;
  ScrollingList<List> few(100), many(100'000);
  double secondsFew = 0, secondsMany = 0;
  for (auto _ : state) {
    secondsFew += few.SecondsFor(frames);
    secondsMany += many.SecondsFor(frames);
  }
  state.counters["ratio"] = secondsMany / secondsFew;
  state.counters["microsecondsPerFrame"] = secondsMany * 1e6 / frames / state.iterations();
  state.counters["itemsFew"] = few.Items();
  state.counters["itemsMany"] = many.Items();
}
BENCHMARK(ScrollLongAgainstShort<ListView>);
BENCHMARK(ScrollLongAgainstShort<GridView>);

}  // namespace
}  // namespace fenmo
