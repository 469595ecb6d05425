#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fenmo {

// Moves the transform from where it is through the world points, in straight lines. The ease spreads the
// time over the whole length. Waypoints are reported by their index in `waypoints`, from 0.
Tween& TweenAlong(Transform& transform, std::vector<Vector3> waypoints, double duration);

// A path that a template lays out for its object.
class TweenPath final : public Component {
 public:
  std::vector<Vector3> waypoints;
  float duration = 1;
  Ease ease = Ease::Linear;
  // For ever when negative.
  int loops = 1;
  bool playOnStart = true;

  // Sets off along the waypoints as they now are, in place of an earlier run.
  Tween& Play();
  // The latest run, if any.
  Tween* GetTween() const { return tween_.Get(); }

  void DeclareFields(Fields& field) override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Handle<Tween> tween_;
};

}  // namespace fenmo
