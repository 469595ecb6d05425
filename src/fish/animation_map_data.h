#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace fenmo {

// Only Loop loops; all the others play once.
enum class ClipWrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
FENMO_ENUM_NAMES(ClipWrapMode, Default, Once, Loop, PingPong, ClampForever)

// One baked clip, from a ".baked.json" file: a band of the animation map that a shader plays.
class AnimationMapData final : public Asset {
 public:
  std::string animName;
  // In seconds.
  float animLen = 0;
  float startUv = 0;
  float lenUv = 0;
  ClipWrapMode wrapMode = ClipWrapMode::Default;

  bool Loops() const { return wrapMode == ClipWrapMode::Loop; }

  void DeclareFields(Fields& field) {
    field("animName", animName);
    field("animLen", animLen);
    field("startUv", startUv);
    field("lenUv", lenUv);
    field("wrapMode", wrapMode);
  }
};

// The clip that follows when another ends.
struct AnimatorTransitionData {
  std::string animName;
  std::string toName;

  void DeclareFields(Fields& field) {
    field("animName", animName);
    field("toName", toName);
  }
};

// From a ".transitions.json" file. The first transition that fits holds.
class GpuMapAnimatorController final : public Asset {
 public:
  std::vector<AnimatorTransitionData> transitions;

  void DeclareFields(Fields& field) { field("transitions", transitions); }
};

}  // namespace fenmo
