#pragma once

#include "engine/scene/fields.h"
#include "fish/effect_objects.h"

// Components that choose which of their effect objects are seen.
namespace fenmo {

// Thins an effect out by the quality level at the moment of its creation.
class EffectLod final : public Component {
 public:
  // 3 and above is high, 2 middle, 1 and below low.
  static inline int LodLevel = 3;

  // Hidden below that quality.
  EffectList highList;
  EffectList middleList;
  // Shown from that quality up.
  EffectList highShowList;
  EffectList middleShowList;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
};

struct EffectArrays final : Object {
  EffectList effects;

  void DeclareFields(Fields& field) { field("effects", effects); }
};

// Shows one numbered group at a time.
class EffectShowOrHide final : public Component {
 public:
  // `_Effect` to the scripts and templates.
  std::vector<std::shared_ptr<EffectArrays>> groups = {std::make_shared<EffectArrays>()};

  void HideAllEffect();
  // Groups count from 1. Any other number only hides.
  void UpdateEffect(int num);

  void DeclareFields(Fields& field) override { field("_Effect", groups); }

 private:
  EffectList Group(int num) const;
};

// Shows the group of a turret's state. All are hidden at first.
class TurretEffect final : public Component {
 public:
  EffectList idleEffects;
  EffectList attackEffects;
  EffectList rampageIdleEffects;
  EffectList rampageAttackEffects;
  EffectList switchEffects;
  EffectList enterEffects;

  void HideAllEffect();
  // 0 enter, 2 attack, 3 rampage attack, 4 rampage idle, 5 switch; anything else is idle.
  void UpdateEffect(int index);

  void DeclareFields(Fields& field) override;
  void OnCreate() override { HideAllEffect(); }
};

}  // namespace fenmo
