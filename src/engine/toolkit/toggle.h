#pragma once

#include "engine/toolkit/control_event.h"
#include "engine/toolkit/selectable.h"

namespace fenmo {

// A switch that a click flips. Its mark is a graphic that shows while it is on.
class Toggle final : public Selectable, public ClickHandler {
 public:
  // For every change, whoever made it.
  ControlEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);

  void OnPointerClick(PointerData& pointer) override;
  void DeclareFields(Fields& field) override;
  void OnCreate() override;

 private:
  void ShowMark() const;

  bool isOn_ = false;
  Handle<Graphic> mark_;
};

}  // namespace fenmo
