#pragma once

#include <functional>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/transform.h"

namespace fenmo {

// A clip tied to the objects that it moves, so that playing it looks nothing up by name.
class ClipBinding {
 public:
  // A curve whose object, component or field is missing is logged and left out.
  ClipBinding(AnimationClip& clip, Transform& root);

  // Poses the objects as they are `time` seconds into the clip. Destroyed ones are skipped.
  void Show(double time) const;

 private:
  struct Track {
    Handle<Component> target;
    std::function<void(double time)> show;
  };

  static Track Bind(const AnimationClip::Curve& curve, Transform& root);
  static Track Bind(const AnimationClip::Frames& frames, Transform& root);

  // The tracks point into it.
  Handle<AnimationClip> clip_;
  std::vector<Track> tracks_;
};

}  // namespace fenmo
