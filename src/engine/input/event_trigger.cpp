/*
 * Runs the wired calls of a fired event first, then signals the listeners, each wrapped in a check
 * for its own event.
 */
#include "engine/input/event_trigger.h"

namespace fenmo {

void EventTrigger::AddListener(TriggerEvent event, std::function<void(PointerData*)> listener) {
  // An empty function would throw when called.
  if (!listener) return;
  listeners_.Add([event, listener = std::move(listener)](TriggerEvent fired, PointerData* pointer) {
    if (fired == event) listener(pointer);
  });
}

void EventTrigger::Fire(TriggerEvent event, PointerData* pointer) const {
  for (const Trigger& trigger : triggers_) {
    if (trigger.event == event) Invoke(trigger.calls);
  }
  listeners_(event, pointer);
}

}  // namespace fenmo
