#include "engine/tween/tween.h"

#include <cmath>

#include "base/error.h"
#include "base/prefetch.h"
#include "engine/core/clock.h"

namespace fenmo {
namespace {

constexpr size_t usualTweenSize = 320;
// Takes in the placement of a transform.
constexpr size_t usualTargetSize = 192;

// Oldest first, so that of two tweens of one value the newer has the last word.
std::vector<std::shared_ptr<Tween>> tweens;
// Spares a frame in which nothing ends a second walk over them all.
bool sweepIsDue = false;

template <class Signal, class Callback>
void Replace(Signal& signal, Callback callback) {
  signal.Clear();
  signal.Add(std::move(callback));
}

}  // namespace

void Tween::Enlist(std::shared_ptr<Tween> tween) {
  tween->startFrame_ = Time::FrameCount();
  tweens.push_back(std::move(tween));
}

void Tween::Kill() { sweepIsDue |= std::exchange(active_, false); }

void Tween::KillAll() {
  for (const auto& tween : tweens) tween->Kill();
}

void Tween::AdvanceAll() {
  // By index: a callback may start further tweens.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // The target is known only once its tween is here.
    if (i + 2 * prefetchDistance < count) {
      Prefetch(tweens[i + 2 * prefetchDistance].get(), usualTweenSize);
      Prefetch(tweens[i + prefetchDistance]->targetAddress_, usualTargetSize);
    }
    Tween& tween = *tweens[i];
    if (!tween.CheckTarget() || tween.inSequence_ || tween.complete_) continue;
    double delta = tween.unscaled_ ? Time::UnscaledDelta() : Time::Delta();
    if (delta > 0 && tween.startFrame_ != Time::FrameCount()) tween.Seek(tween.elapsed_ + delta);
  }
  Sweep();
}

void Tween::DiscardAll() {
  KillAll();
  Sweep();
}

// Killing only marks a tween, since one of its callbacks may be running. Here none is.
void Tween::Sweep() {
  if (!std::exchange(sweepIsDue, false)) return;
  std::erase_if(tweens, [](const std::shared_ptr<Tween>& tween) {
    if (!tween->active_) tween->Release();
    return !tween->active_;
  });
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  snapping_ = snapping;
  return *this;
}

Tween& Tween::SetLoops(int loops) {
  loops_ = loops;
  return *this;
}

Tween& Tween::SetTarget(Object& target) {
  if (!CheckTarget()) return *this;
  // A ready-made tween counts on ending with the object that it changes.
  if (target_ && target_ != &target) throw Error("the tween has another target already");
  target_ = target;
  targetAddress_ = &target;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::From() {
  backwards_ = true;
  return Restart();
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (active_) Replace(onUpdate_, std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (active_) Replace(onComplete_, std::move(callback));
  return *this;
}

Tween& Tween::OnWaypointChange(std::function<void(int)> callback) {
  if (active_) Replace(onWaypoint_, std::move(callback));
  return *this;
}

Tween& Tween::Restart() {
  if (!CheckTarget()) return *this;
  lapsDone_ = 0;
  startFrame_ = Time::FrameCount();
  BeginLap(0);
  Show();
  return *this;
}

void Tween::BeginLap(double elapsed) {
  elapsed_ = elapsed;
  complete_ = false;
  Rewind();
}

void Tween::Release() {
  onUpdate_.Clear();
  onComplete_.Clear();
  onWaypoint_.Clear();
  target_ = nullptr;
}

bool Tween::CheckTarget() {
  if (target_.IsLost()) Kill();
  return active_;
}

// A getter or setter that fails would fail on every frame, so it ends the tween.
void Tween::Show() {
  double progress = Eased(ease_, complete_ ? 1 : elapsed_ > 0 ? elapsed_ / duration_ : 0);
  bool shown = Guarded([&] {
    if (!std::exchange(begun_, true)) Begin();
    Apply(backwards_ ? 1 - progress : progress);
  });
  if (!shown) Kill();
}

// Any callback may kill or restart the tween, or destroy its target.
void Tween::Seek(double elapsed) {
  elapsed_ = elapsed;
  complete_ = elapsed + Time::slack >= duration_;
  Show();
  if (CheckTarget()) onUpdate_();
  if (!CheckTarget() || !complete_) return;
  if (!inSequence_ && (loops_ < 0 || ++lapsDone_ < loops_)) {
    return BeginLap(duration_ > 0 && elapsed > duration_ ? std::fmod(elapsed, duration_) : 0);
  }
  onComplete_();
  if (complete_ && autoKill_ && !inSequence_) Kill();
}

}  // namespace fenmo
