#include "fish/effect_switches.h"
#include "fish/fish_animator.h"
#include "fish/fish_controller.h"
#include "fish/hit_colliders.h"
#include "fish/install.h"
#include "fish/laser_bullet_raycast.h"
#include "lua/bind.h"

namespace fenmo {
namespace {

void BindActors() {
  lua::Class<FishPropertyData, Component>("FishPropertyData");

  lua::Class<FishController, Component>("FishController")
      .Field("controller", &FishController::controller)
      .Field("enableCollider", &FishController::enableCollider)
      .Method("Play", &FishController::Play)
      .Method("Speed", &FishController::Speed)
      .Method("IsPlaying", &FishController::IsPlaying)
      .Method("EnableCollider", &FishController::EnableCollider);

  lua::Class<FishBehaviour, Component>("FishBehaviour")
      .Method("Init", &FishBehaviour::Init)
      .Method("Play", &FishBehaviour::Play)
      .Method("Pause", &FishBehaviour::Pause)
      .Method("IsPlaying", &FishBehaviour::IsPlaying)
      .Method("Speed", &FishBehaviour::Speed)
      .Method("SetColor", &FishBehaviour::SetColor)
      .Method("FadeToColor", &FishBehaviour::FadeToColor)
      .Method("GetAnimatorType", &FishBehaviour::GetAnimatorType)
      .Method("GetRenderer", &FishBehaviour::GetRenderer)
      .Method("OnAddMat", &FishBehaviour::OnAddMat)
      .Method("AdditiveMat", &FishBehaviour::AdditiveMat)
      .Method("RemoveAdditiveMat", &FishBehaviour::RemoveAdditiveMat)
      .Method("ReplaceMat", &FishBehaviour::ReplaceMat)
      .Method("ResetToSrcMat", &FishBehaviour::ResetToSrcMat);
  lua::Enum<FishBehaviour::AnimatorType>("FishBehaviour.AnimatorType");

  lua::Class<FishAnimator, FishBehaviour>("FishAnimator")
      .Field("uiImg", &FishAnimator::uiImg)
      .Field("img", &FishAnimator::img)
      .Field("skinnedMeshRenderer", &FishAnimator::skinnedMeshRenderer)
      .Method("OnAnimationEnd", &FishAnimator::OnAnimationEnd);
}

void BindHits() {
  lua::Class<BulletCollider, Component>("BulletCollider")
      .Method("AttachColliderListener", &BulletCollider::AttachColliderListener);

  lua::Class<LaserBulletRaycast, Component>("LaserBulletRaycast")
      .Field("HitEffect", &LaserBulletRaycast::HitEffect)
      .Method("AttachColliderListener", &LaserBulletRaycast::AttachColliderListener)
      .Method("CheckRaycast", &LaserBulletRaycast::CheckRaycast)
      .Method("DisableLaser", &LaserBulletRaycast::DisableLaser);

  lua::Class<FishAttackCollider, Component>("FishAttackCollider")
      .Method("AddAttackListener", &FishAttackCollider::AddAttackListener)
      .Method("EnableAttack", &FishAttackCollider::EnableAttack);
}

void BindEffects() {
  lua::Class<EffectLod, Component>("EffectLod")
      .Variable("LodLevel", &EffectLod::LodLevel)
      .Field("highList", &EffectLod::highList)
      .Field("middleList", &EffectLod::middleList)
      .Field("highShowList", &EffectLod::highShowList)
      .Field("middleShowList", &EffectLod::middleShowList);

  lua::Class<EffectArrays>("EffectArrays").New<>().Field("effects", &EffectArrays::effects);
  lua::Class<EffectShowOrHide, Component>("EffectShowOrHide")
      .Field("_Effect", &EffectShowOrHide::groups)
      .Method("HideAllEffect", &EffectShowOrHide::HideAllEffect)
      .Method("UpdateEffect", &EffectShowOrHide::UpdateEffect);

  lua::Class<TurretEffect, Component>("TurretEffect")
      .Field("idleEffects", &TurretEffect::idleEffects)
      .Field("attackEffects", &TurretEffect::attackEffects)
      .Field("rampageIdleEffects", &TurretEffect::rampageIdleEffects)
      .Field("rampageAttackEffects", &TurretEffect::rampageAttackEffects)
      .Field("switchEffects", &TurretEffect::switchEffects)
      .Field("enterEffects", &TurretEffect::enterEffects)
      .Method("HideAllEffect", &TurretEffect::HideAllEffect)
      .Method("UpdateEffect", &TurretEffect::UpdateEffect);
}

}  // namespace

void BindFish() {
  BindActors();
  BindHits();
  BindEffects();
}

}  // namespace fenmo
