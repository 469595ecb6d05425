/*
 * Keeps the hover, press and interactable flags of a control and turns them into one tint on its
 * target graphic. Pointer handlers change a flag through Turn, which ends in ShowState, and the
 * other hooks call ShowState directly.
 */
#include "engine/toolkit/selectable.h"

#include "engine/toolkit/canvas_group.h"

namespace fenmo {

void Selectable::DeclareFields(Fields& field) {
  field("interactable", interactable_);
  field("targetGraphic", targetGraphic_);
  field("hoverTint", hoverTint_);
  field("pressedTint", pressedTint_);
  field("disabledTint", disabledTint_);
}

void Selectable::OnCreate() {
  GetTransform().EnsureRect();
  if (!targetGraphic_) targetGraphic_ = Owner().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  hovered_ = pressed_ = false;
  // The tint is reset here because ShowState does nothing while the control is disabled.
  if (targetGraphic_) targetGraphic_->SetTint({});
}

void Selectable::SetInteractable(bool interactable) { Turn(interactable_, interactable); }

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::OnPointerDown(PointerData& pointer) {
  if (Accepts(pointer)) Turn(pressed_, true);
}

void Selectable::OnPointerUp(PointerData& pointer) {
  // Interactability is not asked for, so a control switched off while held still lets go.
  if (pointer.button == MouseButton::Left) Turn(pressed_, false);
}

void Selectable::Turn(bool& state, bool on) {
  state = on;
  ShowState();
}

void Selectable::ShowState() const {
  if (!targetGraphic_ || !IsActiveAndEnabled()) return;
  // The first match wins: disabled hides pressed, and pressed hides hovered.
  targetGraphic_->SetTint(!IsInteractable() ? disabledTint_
                          : pressed_        ? pressedTint_
                          : hovered_        ? hoverTint_
                                            : Color());
}

}  // namespace fenmo
