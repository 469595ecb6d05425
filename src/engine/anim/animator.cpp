/*
 * Advances one state a frame, draws it and sends the events it passed. `Enter` only resets the
 * clock; `OnLateFrame` does the rest, in the order time, pose, events, following state. Event
 * handlers may call `Play` in the middle of that, and `underWay_` going false is how the later
 * steps notice.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/clip_binding.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

bool Animator::Play(std::string_view state) {
  size_t index = std::ranges::find(states_, state, &State::name) - states_.begin();
  if (index == states_.size()) {
    LogWarning("the animator of \"{}\" has no state \"{}\"", Name(), state);
    return false;
  }
  // A looping clip that is already current runs on, so asking for the same state each frame does
  // not freeze it at its start.
  if (index != current_ || !CurrentClip() || !CurrentClip()->loop) Enter(index);
  return true;
}

bool Animator::HasState(std::string_view state) const {
  return std::ranges::find(states_, state, &State::name) != states_.end();
}

std::string_view Animator::CurrentState() const {
  return states_.empty() ? std::string_view() : states_[current_].name;
}
AnimationClip* Animator::CurrentClip() const {
  return states_.empty() ? nullptr : states_[current_].clip.Get();
}
// Without a clip a state lasts 1 s, which keeps `NormalizedTime` from dividing by zero and lets
// `next` follow.
double Animator::Length() const { return CurrentClip() ? CurrentClip()->length : 1; }

void Animator::SetSpeed(float speed) {
  constexpr float fastest = 1e6f;
  // NaN fails the comparison and becomes 0 as well.
  speed_ = speed > 0 ? std::min(speed, fastest) : 0;
}

void Animator::DeclareFields(Fields& field) {
  field("states", states_);
  field("speed", speed_);
}

void Animator::State::DeclareFields(Fields& field) {
  field("name", name);
  field("clip", clip);
  field("next", next);
}

void Animator::OnCreate() {
  // The loaded field bypassed the setter, so its limits are applied here.
  SetSpeed(speed_);
  Enter(current_);
}

void Animator::OnDisable() {
  if (!Owner().ActiveInHierarchy()) Enter(0);
}

void Animator::OnLateFrame() {
  if (states_.empty()) return;
  // On the first showing this is -1 and not 0, so that events at 0 s count as later and are sent.
  double before = std::exchange(underWay_, true) ? time_ : -1;
  // A state entered during this frame is first drawn at its very beginning.
  if (enteredFrame_ != Time::FrameCount()) time_ += Time::Delta() * speed_;
  Show();
  SendEvents(before);
  // Either of those may have chosen another state.
  const std::string& next = states_[current_].next;
  // A name that `Play` does not know is cleared, or the warning would come again every frame.
  if (underWay_ && !next.empty() && time_ + Time::slack >= Length() && !Play(next))
    states_[current_].next.clear();
}

void Animator::Enter(size_t state) {
  current_ = state;
  time_ = 0;
  enteredFrame_ = Time::FrameCount();
  underWay_ = false;
}

void Animator::Show() {
  State& state = states_[current_];
  AnimationClip* clip = state.clip.Get();
  if (!clip) return;
  // The names are looked up on the first showing, and the state keeps the result for later frames.
  if (!state.binding) state.binding = std::make_shared<ClipBinding>(*clip, GetTransform());
  state.binding->Show(clip->loop ? std::fmod(time_ + Time::slack, clip->length)
                                 : std::min(time_, clip->length));
}

// Sends the events that lie later than `after` and not later than now. A frame that spans many laps of
// a loop sends those of the last two.
void Animator::SendEvents(double after) {
  const AnimationClip* clip = CurrentClip();
  if (!clip || clip->events.empty()) return;
  double lap = clip->loop ? std::floor((time_ + Time::slack) / clip->length) : 0;
  // Looks at the previous lap first. With a length of 2 and a step from 3.9 to 4.1, the lap is 2:
  // an event at 1.95 is due at 3.95 in the lap before, and one at 0 is due at 4.
  for (int back = lap > 0 ? 1 : 0; back >= 0; --back) {
    for (const AnimationClip::Event& event : clip->events) {
      double due = (lap - back) * clip->length + event.time - Time::slack;
      // Checked before each event, since the handler of the one before may have changed the state,
      // switched the animator off or ended the clip.
      if (!underWay_ || !IsActiveAndEnabled() || !clip->IsLive()) return;
      if (due <= after || due > time_) continue;
      if (!Owner().Send(event.call, {event.text, Owner()})) {
        LogError("no component of \"{}\" knows the animation event \"{}\"", Name(), event.call);
      }
    }
  }
}

}  // namespace fenmo
