/*
 * Passes clip calls on to the animator that OnCreate finds; without one they have no effect.
 */
#include "fish/gpu_animation.h"

namespace fenmo {

void GpuAnimation::SetSpeed(float speed) {
  if (animator_) animator_->SetAnimSpeed(speed);
}

void GpuAnimation::ResetAnimation() {
  if (animator_) animator_->Stop();
}

void GpuAnimation::StopPlaying(std::string_view clip) {
  if (!IsPlaying(clip)) return;
  const AnimationMapData* data = animator_->GetAnimationData(clip);
  // The current clip need not be among the listed ones; without data it counts as one that ends.
  if (!data || !data->Loops()) animator_->Stop();
}

void GpuAnimation::DeclareFields(Fields& field) {
  field("hasLoadLodAnimation", hasLoadLodAnimation);
  field("pause", pause);
}

void GpuAnimation::OnCreate() {
  animator_ = Owner().GetComponentInChildren<GpuMapAnimator>(Inactive::Include);
  // Goes through the owner's SetSpeed to the animator, so the lookup has to come first.
  state_.SetSpeed(1);
  if (animator_ && animator_->playAutomatically) animator_->Play();
}

}  // namespace fenmo
