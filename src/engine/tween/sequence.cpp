#include "engine/tween/sequence.h"

#include "base/error.h"
#include "engine/core/clock.h"

namespace fenmo {

Sequence& Sequence::Append(Tween& tween) {
  if (dynamic_cast<Sequence*>(&tween)) throw Error("a sequence cannot be appended to a sequence");
  if (tween.inSequence_) throw Error("the tween already belongs to a sequence");
  if (!IsActive() || !tween.IsActive()) return *this;
  tween.inSequence_ = true;
  steps_.push_back({std::static_pointer_cast<Tween>(tween.shared_from_this()), duration_});
  return AppendInterval(tween.duration_);
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (seconds > 0) duration_ += seconds;
  return *this;
}

void Sequence::Apply(double progress) {
  if (elapsed_ == 0) return;  // Rewind has shown the start.
  // By index: a step's callback may append, restart or kill.
  for (size_t i = 0, count = steps_.size(); i < count && IsActive() && elapsed_ > 0; ++i) {
    Tween& tween = *steps_[i].tween;
    double elapsed = progress * duration_ - steps_[i].start;
    if (elapsed + Time::slack < 0) break;
    if (tween.CheckTarget() && !tween.complete_) tween.Seek(elapsed);
  }
}

// Backwards, so that a value which several steps change is left at the first one's start.
void Sequence::Rewind() {
  for (size_t i = steps_.size(); i-- > 0;) {
    if (steps_[i].tween->begun_) steps_[i].tween->Restart();
  }
}

void Sequence::Release() {
  Tween::Release();
  for (const Step& step : std::exchange(steps_, {})) step.tween->Kill();
}

}  // namespace fenmo
