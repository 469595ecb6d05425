/*
 * Keeps a switch and its mark in step: a click goes through SetIsOn, which updates the mark before
 * it tells the listeners.
 */
#include "engine/toolkit/toggle.h"

namespace fenmo {

void Toggle::DeclareFields(Fields& field) {
  Selectable::DeclareFields(field);
  field("isOn", isOn_);
  field("mark", mark_);
  field("onValueChanged", onValueChanged.wired);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowMark();
}

void Toggle::SetIsOn(bool on) {
  // Setting the present value again is no change, so nobody is told.
  if (std::exchange(isOn_, on) == on) return;
  ShowMark();
  onValueChanged(on);
}

void Toggle::OnPointerClick(PointerData& pointer) {
  if (Accepts(pointer)) SetIsOn(!isOn_);
}

void Toggle::ShowMark() const {
  if (mark_) mark_->SetEnabled(isOn_);
}

}  // namespace fenmo
