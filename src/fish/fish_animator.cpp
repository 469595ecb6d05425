/*
 * Plays a fish's states on an Animator and colours whichever picture the fish has. OnCreate finds
 * the Animator and the picture, and Play takes all else from the state table that
 * FishBehaviour::Init has read, so before Init each name is unknown. Mesh colours go to this
 * fish's own material copies, kept in skinnedMaterials.
 */
#include "fish/fish_animator.h"

#include <algorithm>

#include "engine/tween/value_tweens.h"
#include "fish/effect_objects.h"
#include "fish/fish_controller.h"
#include "host/log.h"

namespace fenmo {
namespace {

bool HasColor(const Handle<Material>& material, Color color) {
  if (!material) return false;
  Vector4 difference = material->GetVector("_Color") - Vector4(color.r, color.g, color.b, color.a);
  // The squared RGBA distance is compared, so colours count as equal when less than about 0.00001
  // apart.
  return glm::dot(difference, difference) < 9.9999994e-11f;
}

}  // namespace

float FishAnimator::Play(FishController& controller, std::string_view name) {
  // The lookup comes first, so that an unknown name changes nothing.
  std::optional<PropertyData> state = StateNamed(name);
  if (!state) return -1;
  if (img && state->mat) img->SetSharedMaterial(state->mat);
  controller.EnableCollider(state->collision);
  if (animator) animator->Play(name);
  Speed(state->speed);
  Restart(state->effect);
  if (state->hideffect) {
    std::optional<PropertyData> idle = name == "Die" ? StateNamed("Idle") : std::nullopt;
    // Hiding follows Restart, so an object that is both effect and hideffect ends up hidden.
    Hide({state->hideffect, idle ? idle->effect : nullptr});
  }
  return state->length;
}

void FishAnimator::Pause(bool paused) {
  if (animator) animator->SetEnabled(!paused);
}

bool FishAnimator::IsPlaying(std::string_view name) const {
  return animator && !name.empty() && animator->CurrentState() == name;
}

void FishAnimator::Speed(float speed) {
  if (animator) animator->SetSpeed(speed);
}

void FishAnimator::SetColor(Color color) {
  if (uiImg) uiImg->SetColor(color);
  if (img) img->color = color;
  if (!skinnedMeshRenderer) return;
  if (skinnedMaterials.empty()) {
    // Asking for a colour that the fish already shows makes no copies, and it goes on sharing its
    // materials.
    if (HasColor(skinnedMeshRenderer->SharedMaterial(), color)) return;
    skinnedMaterials = skinnedMeshRenderer->OwnMaterials();
  }
  for (const auto& material : skinnedMaterials) {
    if (material) material->SetColor(color);
  }
}

void FishAnimator::FadeToColor(Color from, Color to, float time) {
  if (uiImg) FlashColor(*uiImg, from, to, time);
  if (img) FlashColor(*img, from, to, time);
  if (!skinnedMeshRenderer) return;
  auto isOwn = [this](const Handle<Material>& material) {
    return std::ranges::count(skinnedMaterials, material) > 0;
  };
  // A layer added since the last copying is not in skinnedMaterials, so the list is taken afresh
  // and the fade reaches that layer too.
  if (!std::ranges::all_of(skinnedMeshRenderer->SharedMaterials(), isOwn)) {
    if (!skinnedMaterials.empty()) LOG::Warn("instace mat not match!");
    skinnedMaterials = skinnedMeshRenderer->OwnMaterials();
  }
  for (const auto& material : skinnedMaterials) {
    if (material) FlashColor(*material, from, to, time);
  }
}

void FishAnimator::OnAnimationEnd(std::string_view) {
  std::optional<PropertyData> idle = StateNamed("Idle");
  if (img && idle && idle->mat) img->SetSharedMaterial(idle->mat);
}

void FishAnimator::DeclareFields(Fields& field) {
  field("uiImg", uiImg);
  field("img", img);
  field("skinnedMeshRenderer", skinnedMeshRenderer);
}

bool FishAnimator::Perform(std::string_view operation, const CallArgument& argument) {
  if (operation != "OnAnimationEnd") return false;
  OnAnimationEnd(argument.text);
  return true;
}

void FishAnimator::OnCreate() {
  animator = Owner().GetComponent<Animator>();
  if (uiImg && img && skinnedMeshRenderer) return;
  uiImg = Owner().GetComponent<Image>();
  // The search ends at the first kind found; the fields after it keep what the template gave them.
  if (uiImg) return;
  img = Owner().GetComponent<SpriteRenderer>();
  if (!img) skinnedMeshRenderer = Owner().GetComponentInChildren<SkinnedMeshRenderer>();
}

void FishAnimator::OnDisable() {
  Pause(true);
  // The base class hides the effects of all states, which pausing the Animator does not touch.
  FishBehaviour::OnDisable();
}

}  // namespace fenmo
