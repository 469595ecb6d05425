/*
 * Shows and hides lists of effect objects, by quality level, group number or turret state. The two
 * switchers hide all their groups before they show one, so an object that belongs to several
 * groups still ends up visible.
 */
#include "fish/effect_switches.h"

namespace fenmo {

void EffectLod::DeclareFields(Fields& field) {
  field("highList", highList);
  field("middleList", middleList);
  field("highShowList", highShowList);
  field("middleShowList", middleShowList);
}

void EffectLod::OnCreate() {
  // Level 2 hides highList and shows middleShowList; level 1 hides both hide lists and shows
  // nothing.
  if (LodLevel <= 2) Hide(highList);
  if (LodLevel <= 1) Hide(middleList);
  if (LodLevel >= 3) Show(highShowList);
  if (LodLevel >= 2) Show(middleShowList);
}

void EffectShowOrHide::HideAllEffect() {
  for (int num = 1; num <= std::ssize(groups); ++num) Hide(Group(num));
}

void EffectShowOrHide::UpdateEffect(int num) {
  HideAllEffect();
  Show(Group(num));
}

EffectList EffectShowOrHide::Group(int num) const {
  // With two groups, 2 reads groups[1], while 0, 3 or an empty pointer gives an empty list.
  return num >= 1 && num <= std::ssize(groups) && groups[num - 1] ? groups[num - 1]->effects : EffectList();
}

void TurretEffect::HideAllEffect() {
  for (const EffectList* group : {&idleEffects, &attackEffects, &rampageIdleEffects, &rampageAttackEffects,
                                  &switchEffects, &enterEffects}) {
    Hide(*group);
  }
}

void TurretEffect::UpdateEffect(int index) {
  // The position in this array is the number that callers pass, so its order must stay.
  const EffectList* groups[] = {&enterEffects,         &idleEffects,        &attackEffects,
                                &rampageAttackEffects, &rampageIdleEffects, &switchEffects};
  HideAllEffect();
  Show(index >= 0 && index < std::ssize(groups) ? *groups[index] : idleEffects);
}

void TurretEffect::DeclareFields(Fields& field) {
  field("idleEffects", idleEffects);
  field("attackEffects", attackEffects);
  field("rampageIdleEffects", rampageIdleEffects);
  field("rampageAttackEffects", rampageAttackEffects);
  field("switchEffects", switchEffects);
  field("enterEffects", enterEffects);
}

}  // namespace fenmo
