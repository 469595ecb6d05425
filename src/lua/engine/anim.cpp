/*
 * Declares what scripts can see and do with animation clips and animators; the playing itself is
 * the work of Animator. A Doc call describes what was named just before it, first the class and
 * then a member, so a member and its Doc must be moved together.
 */
#include "engine/anim/animator.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

// Both members of a clip are data members bound with ReadOnly, so scripts get no way to set them.
void BindAnimation() {
  Class<AnimationClip, Asset>("Engine.AnimationClip")
      .Doc(
          "What an animator plays, from an .anim.json file: curves of values, frames of sprites and events. "
          "It never changes once loaded.")
      .ReadOnly("length", &AnimationClip::length)
      .Doc("in seconds, always above 0")
      .ReadOnly("loop", &AnimationClip::loop)
      .Doc("whether it starts again at its end");

  // speed alone has a setter. Scripts change the state through Play, which can refuse a name; the
  // other properties only report.
  Class<Animator, Component>("Engine.Animator")
      .Doc(
          "Plays one of its named states at a time, on scaled time. It begins in the first, and returns to "
          "that when its object is deactivated; disabling only the animator holds the pose.")
      .Property("speed", &Animator::Speed, &Animator::SetSpeed)
      .Doc("a multiple of the clips' pace; clips do not play backwards, so anything below 0 is 0")
      .Property("currentState", &Animator::CurrentState)
      .Doc("empty when there are no states")
      .Property("currentClip", &Animator::CurrentClip)
      .Doc("the clip of the current state; nil when it has none")
      .Property("normalizedTime", &Animator::NormalizedTime)
      .Doc("the passes through the current clip so far; it goes on beyond 1 whether or not the clip loops")
      .Method("Play", &Animator::Play)
      .Doc(
          "starts the state from its beginning, unless it loops and is playing already; an unknown name is "
          "logged, changes nothing and gives false")
      .Method("HasState", &Animator::HasState);
}

}  // namespace fenmo::lua
