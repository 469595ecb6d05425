#pragma once

#include "engine/anim/animator.h"
#include "engine/input/handlers.h"
#include "ui/action.h"

namespace fenmo {

// A button that shows its state through the animator of its object, if that has one: "Normal" or "Jump"
// at rest, "Down" while pressed, and "Up" or "Jump" afterwards.
class ButtonAnimation final : public Component, public PressHandler, public ClickHandler {
 public:
  using DClick = Action<SceneObject*>;

  DClick Click;

  void SetIsJump(bool jump) {
    IsJump = jump;
    PlayIdle();
  }

  void OnPointerDown(PointerData&) override { Play("Down"); }
  void OnPointerUp(PointerData&) override { Play(IsJump ? "Jump" : "Up"); }
  void OnPointerClick(PointerData&) override { Raise(Click, &Owner()); }

  void DeclareFields(Fields& field) override { field("IsJump", IsJump); }
  void OnCreate() override { animator = Owner().GetComponent<Animator>(); }
  void OnStart() override { PlayIdle(); }

 private:
  void PlayIdle() const { Play(IsJump ? "Jump" : "Normal"); }
  void Play(std::string_view state) const {
    if (animator) animator->Play(state);
  }

  bool IsJump = false;
  Handle<Animator> animator;
};

}  // namespace fenmo
