#pragma once

#include "engine/input/handlers.h"
#include "engine/toolkit/graphic.h"

namespace fenmo {

// What the controls share: they can be switched off, and they tint a graphic to show their state.
class Selectable : public UiBehaviour, public HoverHandler, public PressHandler, public SelectHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether it is enabled and interactable, and the canvas groups above it agree.
  bool IsInteractable() const;

  void OnPointerEnter(PointerData&) override { Turn(hovered_, true); }
  void OnPointerExit(PointerData&) override { Turn(hovered_, false); }
  void OnPointerDown(PointerData& pointer) override;
  void OnPointerUp(PointerData& pointer) override;

  // An override calls these too.
  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnEnable() override { ShowState(); }
  void OnDisable() override;
  void OnParentChanged() override { ShowState(); }
  void OnCanvasGroupChanged() override { ShowState(); }
  void OnFieldsAnimated() override { ShowState(); }

 protected:
  bool Accepts(const PointerData& pointer) const {
    return pointer.button == MouseButton::Left && IsInteractable();
  }

 private:
  void Turn(bool& state, bool on);
  void ShowState() const;

  bool interactable_ = true;
  // The graphic of its own object, unless the template names another.
  Handle<Graphic> targetGraphic_;
  Color hoverTint_{0.96f, 0.96f, 0.96f, 1};
  Color pressedTint_{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace fenmo
