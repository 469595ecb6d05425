/*
 * Writes the clip, its start time, speed, pause and tint into a property block and hands that
 * block to the renderer. Playing a state reads the state table, switches the clip, sets the speed
 * and then plans the clip that follows. OnFrame advances a colour fade and OnLateFrame a planned
 * switch; each returns at once while its own counter is not above 0.
 */
#include "fish/gpu_map_animator.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "fish/effect_objects.h"
#include "fish/fish_controller.h"

namespace fenmo {
namespace {

struct ShaderProperties {
  PropertyId playVector = "_PlayVector";
  PropertyId animTime = "_AnimTime";
  PropertyId pauseTime = "_PauseTime";
  PropertyId animSpeed = "_AnimSpeed";
  PropertyId offsetColor = "_OffsetColor";
  PropertyId alphaCtrl = "_AlphaCtrl";
};

const ShaderProperties& Ids() {
  static const ShaderProperties ids;
  return ids;
}

// A held clip has a pause time of 0 or more, which leaves negative values free to mean that it
// runs.
constexpr float notPaused = -1;

}  // namespace

float GpuMapAnimator::Play(FishController& controller, std::string_view name) {
  std::optional<PropertyData> state = StateNamed(name);
  // Leaves before the colliders, the clip or a planned switch are touched.
  if (!state) return -1;
  controller.EnableCollider(state->collision);
  Play(name, 0);
  // Follows the switch, because starting a clip may put a speed of 1 into the block. The follow-up
  // comes later still, since it is worked out from the clip that is now current.
  SetAnimSpeed(state->speed);
  ScheduleFollowUp();
  Restart(state->effect);
  return state->length;
}

void GpuMapAnimator::Play() {
  if (!myRenderer || !currentAnimation) return;
  const AnimationMapData& clip = *currentAnimation;
  pause = false;
  // The start time is also what Pause measures from and what Stop writes back.
  StartTime = Time::SinceSceneLoad();
  block.SetFloat(Ids().animTime, StartTime);
  block.SetVector(Ids().playVector, {clip.startUv, clip.lenUv, clip.animLen, clip.Loops()});
  block.SetFloat(Ids().pauseTime, notPaused);
  // A speed above 0 outlives the change of clip.
  if (block.GetFloat(Ids().animSpeed) <= 0) block.SetFloat(Ids().animSpeed, 1);
  Apply();
}

void GpuMapAnimator::Play(std::string_view clipeName, float delay) {
  if (delay > 0 && clipeName != nextAnim) return Schedule(clipeName, delay);
  if (IsPlaying(clipeName)) return;
  // An exact name comes first. Only a missing name that contains "attack" gets a substitute: with
  // idle, attack1 and attack2 listed, "attack9" plays attack2.
  AnimationMapData* chosen = GetAnimationData(clipeName);
  if (!chosen && Contains(clipeName, "attack")) {
    // Any attack will do, and the last one listed wins.
    for (const auto& clip : animations) {
      if (clip && Contains(clip->animName, "attack")) chosen = clip.Get();
    }
  }
  // An unknown name leaves the current clip running.
  if (!chosen) return;
  currentAnimation = chosen;
  Play();
}

void GpuMapAnimator::Schedule(std::string_view clip, float delay) {
  // Both start at the delay, but only lastTime counts down; fadeTime stays above 0 to mark the
  // switch as pending.
  fadeTime = lastTime = delay;
  nextAnim = clip;
}

void GpuMapAnimator::ScheduleFollowUp() {
  // Drops a switch planned for the previous clip, which would otherwise still cut into a looping
  // clip or one without a rule.
  fadeTime = 0;
  if (!currentAnimation || currentAnimation->Loops() || !animController) return;
  const auto& transitions = animController->transitions;
  auto rule = std::ranges::find(transitions, currentAnimation->animName, &AnimatorTransitionData::animName);
  if (rule != transitions.end()) Schedule(rule->toName, currentAnimation->animLen);
}

void GpuMapAnimator::Pause(bool paused) {
  pause = paused;
  // The pause time is how long the clip has run: started at 10 and paused at 12.5, it is held at
  // 2.5.
  SetFloat(Ids().pauseTime, paused ? Time::SinceSceneLoad() - StartTime : notPaused);
}

void GpuMapAnimator::Stop() {
  // Zero elapsed time is the first frame. The clip stays current, so IsPlaying still answers true
  // for it.
  SetFloat(Ids().pauseTime, 0);
  SetFloat(Ids().animTime, StartTime);
}

AnimationMapData* GpuMapAnimator::GetAnimationData(std::string_view name) const {
  auto clip =
      std::ranges::find_if(animations, [name](const auto& each) { return each && each->animName == name; });
  return clip == animations.end() ? nullptr : clip->Get();
}

float GpuMapAnimator::operator[](std::string_view name) const {
  const AnimationMapData* clip = GetAnimationData(name);
  return clip ? clip->animLen : 0;
}

void GpuMapAnimator::FadeToColor(Color from, Color to, float time) {
  colorTotalTime = colorFadeTime = time;
  fadeFromColor = from;
  fadeToColor = to;
  // With a time of 0 the final colour is set at once, and OnFrame never gets to divide by that 0.
  SetOffsetColor(time > 0 ? from : to);
}

void GpuMapAnimator::OnAddMat(Material& material) {
  Handle<Material> own = SharedMaterial();
  if (!own) return;
  if (material.HasProperty("_AnimMap")) material.SetTexture("_AnimMap", own->GetTexture("_AnimMap"));
  if (material.HasProperty("_FillMainTex")) material.SetTexture("_FillMainTex", own->GetTexture("_MainTex"));
}

void GpuMapAnimator::SetAnimSpeed(float speed) {
  if (speed > 0) SetFloat(Ids().animSpeed, speed);
}

void GpuMapAnimator::SetOffsetColor(Color color) {
  block.SetColor(Ids().offsetColor, color);
  Apply();
}

// Nearly invisible becomes fully so: 0.005 is written as 0, while 0.5 stays as it is.
void GpuMapAnimator::SetAlpha(float value) { SetFloat(Ids().alphaCtrl, value < 0.01f ? 0 : value); }

void GpuMapAnimator::SetFloat(PropertyId property, float value) {
  block.SetFloat(property, value);
  Apply();
}

void GpuMapAnimator::SetMaterial(Handle<Material> material) {
  if (myRenderer) myRenderer->SetSharedMaterial(std::move(material));
}

// Changes to the block are handed to the renderer here, so a method that writes to the block has
// to end with this call.
void GpuMapAnimator::Apply() {
  if (myRenderer) myRenderer->SetPropertyBlock(block);
}

void GpuMapAnimator::DeclareFields(Fields& field) {
  field("playAutomatically", playAutomatically);
  field("RestOnEnalbe", RestOnEnalbe);
  field("currentAnimation", currentAnimation);
  field("animations", animations);
  field("animController", animController);
  field("pause", pause);
  field("alpha", alpha);
}

void GpuMapAnimator::OnCreate() {
  myRenderer = Owner().GetComponent<Renderer>();
  if (!myRenderer) return;
  // Starts from the block that the renderer already has, so that values set there are not lost
  // with the first Apply.
  block = myRenderer->GetPropertyBlock();
  if (playAutomatically) Play();
}

void GpuMapAnimator::OnFrame() {
  if (colorFadeTime <= 0) return;
  colorFadeTime -= Time::Delta();
  // With 0.5 of 2 seconds left the share is 1 - 0.25 = 0.75. The last step may take the counter
  // below 0; the clamp then gives exactly the final colour.
  SetOffsetColor(Lerp(fadeFromColor, fadeToColor, Clamp01(1 - colorFadeTime / colorTotalTime)));
}

void GpuMapAnimator::OnLateFrame() {
  if (fadeTime <= 0) return;
  if (lastTime > 0) {
    lastTime -= Time::Delta();
  } else if (!nextAnim.empty()) {
    // The argument views the characters of nextAnim, so that is cleared only afterwards. This
    // switch plans no further one and leaves speed and colliders as they are.
    Play(nextAnim, 0);
    Schedule({}, 0);
  }
}

}  // namespace fenmo
