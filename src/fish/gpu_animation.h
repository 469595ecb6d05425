#pragma once

#include "fish/gpu_map_animator.h"

namespace fenmo {

// Gives the first GpuMapAnimator at or below its object the shape of a clip-by-clip animation player. Baked
// clips have no layers, weights or samples, so the members about those answer with constants.
class GpuAnimation final : public Component {
 public:
  class GpuActorActorAnimationState {
   public:
    explicit GpuActorActorAnimationState(GpuAnimation& owner) : owner_(&owner) {}

    float Speed() const { return speed; }
    void SetSpeed(float value) { owner_->SetSpeed(speed = value); }
    float Length() const { return owner_->GetClipLength({}); }

    static constexpr int layer = 0;
    static constexpr float normalizedSpeed = 1, normalizedTime = 1, time = 1, weight = 1;
    static constexpr std::nullptr_t state = nullptr;

   private:
    GpuAnimation* owner_;
    float speed = 1;
  };

  bool hasLoadLodAnimation = false;
  bool pause = false;

  GpuActorActorAnimationState& State() { return state_; }

  bool IsPlaying(std::string_view clip) const { return animator_ && animator_->IsPlaying(clip); }
  bool HasClip(std::string_view clip) const { return animator_ && animator_->HasClip(clip); }
  bool HashClip(std::string_view clip) const { return HasClip(clip); }
  float GetClipLength(std::string_view clip) const { return animator_ ? (*animator_)[clip] : 0; }
  void SetSpeed(float speed);
  void Stop(std::string_view /*clip*/, float /*fadeTime*/, int /*layer*/) { ResetAnimation(); }
  void ResetAnimation();
  // A clip that loops goes on.
  void StopPlaying(std::string_view clip);

  void UpdateAnimation(float /*dt*/) {}
  void ForceSample() {}
  float GetNormalizedTime(std::string_view /*clip*/) const { return 0; }
  std::nullptr_t GetEnumerator() const { return nullptr; }
  std::nullptr_t GetClip(std::string_view /*clip*/) const { return nullptr; }
  std::nullptr_t operator[](std::string_view /*clip*/) const { return nullptr; }
  static constexpr std::nullptr_t anim = nullptr;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;

 private:
  Handle<GpuMapAnimator> animator_;
  GpuActorActorAnimationState state_{*this};
};

}  // namespace fenmo
