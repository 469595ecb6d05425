#pragma once

#include "engine/input/event_trigger.h"

namespace fenmo::UIUtility {

// Hands seven of its object's events to one callback each, in place of what the template has wired to them.
class EventTriggerListener final : public EventTrigger {
 public:
  using VoidDelegate = std::function<void(SceneObject&)>;

  VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

  void OnPointerClick(PointerData&) override { Call(onClick); }
  void OnPointerDown(PointerData&) override { Call(onDown); }
  void OnPointerEnter(PointerData&) override { Call(onEnter); }
  void OnPointerExit(PointerData&) override { Call(onExit); }
  void OnPointerUp(PointerData&) override { Call(onUp); }
  void OnSelect() override { Call(onSelect); }
  void OnUpdateSelected() override { Call(onUpdateSelect); }

 private:
  // By value, since a callback may replace itself and must stay alive while it runs.
  void Call(VoidDelegate callback) const {  // NOLINT(performance-unnecessary-value-param)
    if (callback) callback(Owner());
  }
};

inline EventTriggerListener& Get(SceneObject& object) {
  return object.GetOrAddComponent<EventTriggerListener>();
}

}  // namespace fenmo::UIUtility
