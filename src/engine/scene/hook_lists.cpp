/*
 * Keeps one list of components per hook and walks it to make the calls. A component entering for
 * the first time waits in a queue until StartPending links it and runs OnStart; one that has
 * started is linked at once. Leaving only empties its slots, and CloseGaps packs a list when no
 * walk is using it.
 */
#include "engine/scene/hook_lists.h"

#include "base/prefetch.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

// A component that leaves makes a gap, so leaving is constant time and safe in the middle of a walk.
struct HookList {
  std::vector<Component*> components;
  size_t gaps = 0;
  int walkers = 0;
};

constexpr size_t usualComponentSize = 256;

std::array<HookList, hookCount> lists;
// Handles, because a component may be destroyed while it waits.
std::vector<Handle<Component>> pendingStarts;

}  // namespace

void HookLists::Enter(Component& component) {
  if (component.started_) {
    Link(component);
  } else {
    pendingStarts.emplace_back(component);
  }
}

void HookLists::Leave(Component& component) {
  // A component still waiting for its start has no slots to empty; StartPending skips it later.
  if (!std::exchange(component.hooked_, false)) return;
  for (size_t hook = 0; hook < hookCount; ++hook) {
    if (!component.type_->hooks[hook]) continue;
    HookList& list = lists[hook];
    list.components[component.hookSlots_[hook]] = nullptr;
    // With four slots, the third gap (3 > 2) triggers packing.
    if (++list.gaps > list.components.size() / 2) CloseGaps(static_cast<Hook>(hook));
  }
}

void HookLists::StartPending() {
  // By index, since OnStart may enable components and so grow this vector.
  for (size_t i = 0; i < pendingStarts.size(); ++i) {
    Component* component = pendingStarts[i].Get();
    // One that is not running keeps started_ false, so enabling it later queues it again. A second
    // entry for the same component is skipped.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    Link(*component);
    Guarded([component] { component->OnStart(); });
  }
  pendingStarts.clear();
}

void HookLists::Call(Hook hook, const std::function<void(Component&)>& call) {
  HookList& list = lists[static_cast<size_t>(hook)];
  ++list.walkers;
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    if (i + prefetchDistance < count) Prefetch(list.components[i + prefetchDistance], usualComponentSize);
    if (Component* component = list.components[i]) Guarded([&] { call(*component); });
  }
  --list.walkers;
  if (list.gaps > list.components.size() / 2) CloseGaps(hook);
}

void HookLists::Link(Component& component) {
  component.hooked_ = true;
  for (size_t hook = 0; hook < hookCount; ++hook) {
    if (!component.type_->hooks[hook]) continue;
    component.hookSlots_[hook] = lists[hook].components.size();
    lists[hook].components.push_back(&component);
  }
}

void HookLists::CloseGaps(Hook hook) {
  auto index = static_cast<size_t>(hook);
  HookList& list = lists[index];
  if (list.walkers > 0) return;
  std::erase(list.components, nullptr);
  list.gaps = 0;
  // Leave relies on these indexes: packing [A, null, B] moves B from slot 2 to 1.
  for (size_t slot = 0; slot < list.components.size(); ++slot)
    list.components[slot]->hookSlots_[index] = slot;
}

}  // namespace fenmo
