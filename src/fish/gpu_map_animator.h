#pragma once

#include "fish/animation_map_data.h"
#include "fish/fish_behaviour.h"

namespace fenmo {

// The back-end for baked animation. It tells the shader of its object's renderer which clip to play and
// since when, through a property block, so all such fish share one material and a clip that plays costs
// no writes (see docs/fish.md). Without a renderer it writes nothing.
class GpuMapAnimator final : public FishBehaviour {
 public:
  bool playAutomatically = false;
  Handle<AnimationMapData> currentAnimation;
  std::vector<Handle<AnimationMapData>> animations;
  Handle<GpuMapAnimatorController> animController;

  float Play(FishController& controller, std::string_view name) override;
  void Pause(bool paused) override;
  bool IsPlaying(std::string_view name) const override {
    return currentAnimation && currentAnimation->animName == name;
  }
  void Speed(float speed) override { SetAnimSpeed(speed); }
  void SetColor(Color color) override { SetOffsetColor(color); }
  void FadeToColor(Color from, Color to, float time) override;
  AnimatorType GetAnimatorType() const override { return AnimatorType::GpuAnimator; }
  Renderer* GetRenderer() const override { return myRenderer.Get(); }
  // Gives the material the fish's animation map and picture.
  void OnAddMat(Material& material) override;

  // Starts the current clip from its beginning.
  void Play();
  // Switches to the clip after `delay` seconds. The current one is not restarted.
  void Play(std::string_view clipeName, float delay);
  // Holds the clip's first frame.
  void Stop();

  AnimationMapData* GetAnimationData(std::string_view name) const;
  bool HasClip(std::string_view name) const { return GetAnimationData(name) != nullptr; }
  // The clip's length, or 0.
  float operator[](std::string_view name) const;

  // Ignored unless above 0.
  void SetAnimSpeed(float speed);
  void SetOffsetColor(Color color);
  void SetAlpha(float value);
  void SetFloat(PropertyId property, float value);
  void SetMaterial(Handle<Material> material);
  Handle<Material> SharedMaterial() const { return myRenderer ? myRenderer->SharedMaterial() : nullptr; }

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void Schedule(std::string_view clip, float delay);
  void ScheduleFollowUp();
  void Apply();

  Handle<Renderer> myRenderer;
  PropertyBlock block;
  // Templates carry these, and nothing reads them.
  bool RestOnEnalbe = false;
  bool pause = true;
  float alpha = 0;
  double StartTime = 0;

  // A switch to nextAnim is due in lastTime seconds while fadeTime is above 0.
  float fadeTime = 0;
  float lastTime = 0;
  std::string nextAnim;

  float colorTotalTime = 0;
  float colorFadeTime = 0;
  Color fadeFromColor;
  Color fadeToColor;
};

}  // namespace fenmo
