#include "engine/anim/animator.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

void BindAnimation() {
  Class<AnimationClip, Asset>("Engine.AnimationClip")
      .ReadOnly("length", &AnimationClip::length)
      .ReadOnly("loop", &AnimationClip::loop);

  Class<Animator, Component>("Engine.Animator")
      .Property("speed", &Animator::Speed, &Animator::SetSpeed)
      .Property("currentState", &Animator::CurrentState)
      .Property("currentClip", &Animator::CurrentClip)
      .Property("normalizedTime", &Animator::NormalizedTime)
      .Method("Play", &Animator::Play)
      .Method("HasState", &Animator::HasState);
}

}  // namespace fenmo::lua
