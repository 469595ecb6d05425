#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace fenmo {

// Tweens that play one after another, on the sequence's clock. They end when it does.
class Sequence final : public Tween {
 public:
  static Sequence& Create() { return Start<Sequence>(); }
  Sequence() : Tween(0) { SetEase(Ease::Linear); }

  // Raises an Error for a sequence, or for a tween that already belongs to one.
  Sequence& Append(Tween& tween);
  Sequence& AppendInterval(double seconds);

 private:
  struct Step {
    std::shared_ptr<Tween> tween;
    double start;
  };

  void Apply(double progress) override;
  void Rewind() override;
  void Release() override;

  std::vector<Step> steps_;
};

}  // namespace fenmo
