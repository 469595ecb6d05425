/*
 * Calls `onClick` for a pointer click that the control accepts, and declares the event's wired
 * part beside the fields of `Selectable`.
 */
#pragma once

#include "engine/toolkit/control_event.h"
#include "engine/toolkit/selectable.h"

namespace fenmo {

class Button final : public Selectable, public ClickHandler {
 public:
  ControlEvent<> onClick;

  void OnPointerClick(PointerData& pointer) override {
    if (Accepts(pointer)) onClick();
  }

  void DeclareFields(Fields& field) override {
    Selectable::DeclareFields(field);
    field("onClick", onClick.wired);
  }
};

}  // namespace fenmo
