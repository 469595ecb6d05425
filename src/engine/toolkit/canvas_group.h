#pragma once

#include "engine/toolkit/ui_behaviour.h"

namespace fenmo {

// Fades, disables or lets the pointer through everything on and below its object. Groups multiply.
class CanvasGroup final : public UiBehaviour {
 public:
  // Whether every group on and above the object lets its controls be used.
  static bool AllowsInteraction(const SceneObject& object);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { Change(alpha_, Clamp01(alpha)); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Change(interactable_, interactable); }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { Change(blocksRaycasts_, blocks); }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { Change(ignoreParentGroups_, ignore); }

  void DeclareFields(Fields& field) override;
  void OnEnable() override { Announce(); }
  void OnDisable() override { Announce(); }
  void OnFieldsAnimated() override { Announce(); }

 private:
  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value && IsActiveAndEnabled()) Announce();
  }
  void Announce() { NotifyUiTree(Owner(), &UiBehaviour::OnCanvasGroupChanged); }

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace fenmo
