/*
 * Implements the event system's handler interfaces in one component and funnels them all into
 * Fire, tagged with a TriggerEvent. Fire serves two sources: the triggers declared as a field, and
 * the listeners added from code. Since the component counts as a handler of every kind even with
 * nothing wired, it also becomes the target of drags and scrolls that an ancestor, such as a list
 * around it, would otherwise get.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "engine/scene/wired_call.h"

namespace fenmo {

// clang-format off
enum class TriggerEvent {
  // The names below repeat this list, so a new event goes into both.
  PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, PotentialDrag, BeginDrag, Drag, EndDrag,
  Drop, Scroll, Select, Deselect, UpdateSelected,
};
FENMO_ENUM_NAMES(TriggerEvent,
  PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, PotentialDrag, BeginDrag, Drag, EndDrag,
  Drop, Scroll, Select, Deselect, UpdateSelected)
// clang-format on

// Takes every event of its object, so that none goes on to an ancestor, and runs what is wired to it:
//   "triggers": [{"event": "PointerClick", "calls": [{"target": "..", "call": "OnClick"}]}]
class EventTrigger : public Component,
                     public HoverHandler,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler {
 public:
  // The pointer is null for the events of selection.
  void AddListener(TriggerEvent event, std::function<void(PointerData*)> listener);
  // Drops only what AddListener added; the wired triggers stay.
  void RemoveAllListeners() { listeners_.Clear(); }

  void DeclareFields(Fields& field) override { field("triggers", triggers_); }

  // Hover is delivered along the whole chain of ancestors, so enter and exit reach those above
  // this object as well.
  void OnPointerEnter(PointerData& pointer) override { Fire(TriggerEvent::PointerEnter, &pointer); }
  void OnPointerExit(PointerData& pointer) override { Fire(TriggerEvent::PointerExit, &pointer); }
  void OnPointerDown(PointerData& pointer) override { Fire(TriggerEvent::PointerDown, &pointer); }
  void OnPointerUp(PointerData& pointer) override { Fire(TriggerEvent::PointerUp, &pointer); }
  void OnPointerClick(PointerData& pointer) override { Fire(TriggerEvent::PointerClick, &pointer); }
  void OnInitializePotentialDrag(PointerData& pointer) override {
    Fire(TriggerEvent::PotentialDrag, &pointer);
  }
  void OnBeginDrag(PointerData& pointer) override { Fire(TriggerEvent::BeginDrag, &pointer); }
  void OnDrag(PointerData& pointer) override { Fire(TriggerEvent::Drag, &pointer); }
  void OnEndDrag(PointerData& pointer) override { Fire(TriggerEvent::EndDrag, &pointer); }
  void OnDrop(PointerData& pointer) override { Fire(TriggerEvent::Drop, &pointer); }
  void OnScroll(PointerData& pointer) override { Fire(TriggerEvent::Scroll, &pointer); }
  void OnSelect() override { Fire(TriggerEvent::Select, nullptr); }
  void OnDeselect() override { Fire(TriggerEvent::Deselect, nullptr); }
  void OnUpdateSelected() override { Fire(TriggerEvent::UpdateSelected, nullptr); }

 private:
  // Several entries may name the same event; Fire runs the calls of each, in list order.
  struct Trigger {
    TriggerEvent event = TriggerEvent::PointerClick;
    std::vector<WiredCall> calls;

    void DeclareFields(Fields& field) {
      field("event", event);
      field("calls", calls);
    }
  };

  void Fire(TriggerEvent event, PointerData* pointer) const;

  std::vector<Trigger> triggers_;
  // One signal serves all events, so each firing calls every listener's wrapper, and those for
  // other events return at once.
  Signal<TriggerEvent, PointerData*> listeners_;
};

}  // namespace fenmo
