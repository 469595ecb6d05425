#include "engine/scene/frame.h"

#include <deque>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/scene/destroyer.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scheduler.h"

namespace fenmo {
namespace {

// A deque keeps a running system in place while it adds another.
std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Draw) + 1> systems;
std::vector<std::function<void()>> shutdownSteps;

void RunSystems(Phase phase) {
  auto& due = systems[static_cast<size_t>(phase)];
  for (size_t i = 0; i < due.size(); ++i) Guarded(due[i]);
}

void RunHooks(Hook hook, const std::function<void(Component&)>& call) {
  HookLists::StartPending();
  HookLists::Call(hook, call);
}

}  // namespace

void AddFrameSystem(Phase phase, std::function<void()> system) {
  systems[static_cast<size_t>(phase)].push_back(std::move(system));
}

void AddShutdownStep(std::function<void()> step) { shutdownSteps.push_back(std::move(step)); }

void RunFrame() {
  Time::BeginFrame();
  RunSystems(Phase::Input);
  HookLists::StartPending();
  while (Time::NextFixedStep()) HookLists::Call(Hook::FixedStep, [](Component& each) { each.OnFixedStep(); });
  RunHooks(Hook::Frame, [](Component& each) { each.OnFrame(); });
  Scheduler::RunRepeats();
  Scheduler::ResumeRoutines(Wait::Moment::AfterFrameHooks);
  RunSystems(Phase::Animation);
  RunSystems(Phase::Physics);
  RunHooks(Hook::LateFrame, [](Component& each) { each.OnLateFrame(); });
  RunSystems(Phase::Layout);
  RunSystems(Phase::Draw);
  Scheduler::ResumeRoutines(Wait::Moment::EndOfFrame);
  Destroyer::FinishFrame();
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
  // Newest first, so that the oldest objects, which serve the others, hear the others' last words.
  while (!SceneObject::Roots().empty()) Destroyer::EndNow(*SceneObject::Roots().back());
  Destroyer::FinishFrame();
  StopWork();
  for (; !shutdownSteps.empty(); shutdownSteps.pop_back()) Guarded(shutdownSteps.back());
  Destroyer::FinishFrame();
}

}  // namespace fenmo
