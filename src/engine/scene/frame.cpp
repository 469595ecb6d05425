#include "engine/scene/frame.h"

#include "base/error.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/scene/destroyer.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scheduler.h"

namespace fenmo {
namespace {

constexpr auto listedSlots = ValuesOf(FrameSlot());
// A slot's place is its value, so the list must run 0, 1, 2 and so on; then there is a place for each name,
// and a slot added with its name needs nothing else.
static_assert([] {
  for (size_t place = 0; place < listedSlots.size(); ++place) {
    if (static_cast<size_t>(listedSlots[place]) != place) return false;
  }
  return true;
}());
constexpr size_t slotCount = listedSlots.size();

struct Slot {
  std::function<void()> system;
  // The scene's own systems guard each call that they make into other code; a folder's is guarded whole.
  bool guarded = true;
};

std::array<Slot, slotCount> MakeSceneSlots() {
  std::array<Slot, slotCount> own;
  auto fill = [&](ListedSlot slot, std::function<void()> system) {
    own[slot.Place()] = {std::move(system), false};
  };
  fill(FrameSlot::Clocks, [] {
    Time::BeginFrame();
    ReportRepeatedErrors();
  });
  fill(FrameSlot::FixedSteps, [] {
    HookLists::StartPending();
    while (Time::NextFixedStep())
      HookLists::Call(Hook::FixedStep, [](Component& each) { each.OnFixedStep(); });
  });
  fill(FrameSlot::Jobs, DrainMainThreadJobs);
  fill(FrameSlot::FrameHooks, [] {
    HookLists::StartPending();
    HookLists::Call(Hook::Frame, [](Component& each) { each.OnFrame(); });
  });
  fill(FrameSlot::Repeats, Scheduler::RunRepeats);
  fill(FrameSlot::Routines, [] { Scheduler::ResumeRoutines(Wait::Moment::AfterFrameHooks); });
  fill(FrameSlot::LateFrameHooks, [] {
    HookLists::StartPending();
    HookLists::Call(Hook::LateFrame, [](Component& each) { each.OnLateFrame(); });
  });
  fill(FrameSlot::EndOfFrameRoutines, [] { Scheduler::ResumeRoutines(Wait::Moment::EndOfFrame); });
  fill(FrameSlot::Destruction, Destroyer::FinishFrame);
  return own;
}

std::array<Slot, slotCount> slots = MakeSceneSlots();
std::vector<std::function<void()>> shutdownSteps;

}  // namespace

void FillFrameSlot(ListedSlot slot, std::function<void()> system) {
  Slot& filled = slots[slot.Place()];
  if (filled.system)
    throw Error("the frame slot {} is filled already",
                NamesOf(slot.Slot()).NameOf(static_cast<int>(slot.Slot())));
  filled.system = std::move(system);
}

void AddShutdownStep(std::function<void()> step) { shutdownSteps.push_back(std::move(step)); }

void RunFrame() {
  for (const Slot& slot : slots) {
    if (!slot.system) continue;
    if (slot.guarded) {
      Guarded(slot.system);
    } else {
      slot.system();
    }
  }
}

void BroadcastPause(bool paused) {
  HookLists::Call(Hook::Pause, [paused](Component& each) { each.OnPause(paused); });
}

void BroadcastFocus(bool focused) {
  HookLists::Call(Hook::Focus, [focused](Component& each) { each.OnFocus(focused); });
}

void BroadcastSceneLoaded(int index) {
  HookLists::Call(Hook::SceneLoaded, [index](Component& each) { each.OnSceneLoaded(index); });
}

void ShutDownEngine() {
  // While the log file is still open.
  ReportRepeatedErrors(true);
  // Newest first, so that the oldest objects, which serve the others, hear the others' last words.
  while (!SceneObject::Roots().empty()) Destroyer::EndNow(*SceneObject::Roots().back());
  Destroyer::FinishFrame();
  StopWork();
  for (; !shutdownSteps.empty(); shutdownSteps.pop_back()) Guarded(shutdownSteps.back());
  Destroyer::FinishFrame();
  ReportRepeatedErrors(true);
}

}  // namespace fenmo
