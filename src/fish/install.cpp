/*
 * Registers two asset types, each with its file suffix and loader, and the component types of the
 * fish scene. Both loaders come from one template, which fills a new object from the file's JSON.
 */
#include "fish/install.h"

#include "fish/cam_shake.h"
#include "fish/delays.h"
#include "fish/effect_switches.h"
#include "fish/fish_animator.h"
#include "fish/fish_controller.h"
#include "fish/fish_shade.h"
#include "fish/gpu_animation.h"
#include "fish/hit_colliders.h"
#include "fish/laser_bullet_raycast.h"

namespace fenmo {
namespace {

template <class T>
std::shared_ptr<T> LoadFields(AssetFile& file) {
  // T needs a default constructor, and LoadValue must be able to fill it.
  auto asset = std::make_shared<T>();
  LoadValue(*asset, file.ParseJson(), file);
  return asset;
}

}  // namespace

void InstallFish() {
  RegisterAssetType({&typeid(AnimationMapData), {".baked.json"}, LoadFields<AnimationMapData>});
  RegisterAssetType(
      {&typeid(GpuMapAnimatorController), {".transitions.json"}, LoadFields<GpuMapAnimatorController>});
  // FishBehaviour is abstract, so no object can carry it as such; it is registered beside
  // GpuMapAnimator, which derives from it.
  RegisterComponents<FishController, FishPropertyData, FishBehaviour, FishAnimator, GpuMapAnimator,
                     GpuAnimation>();
  RegisterComponents<BulletCollider, LaserBulletRaycast, FishAttackCollider, FishRaycast>();
  RegisterComponents<EffectLod, EffectShowOrHide, TurretEffect, DelayPlay, DelayDestroy, CamShake,
                     FishShade>();
}

}  // namespace fenmo
