#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// An award effect: hides its object once the animator has played its state through.
class staraward final : public Component {
 public:
  void DeclareFields(Fields& field) override { field("animator", animator); }

  void OnFrame() override {
    if (animator && animator->NormalizedTime() > 1) Owner().SetActive(false);
  }

 private:
  Handle<Animator> animator;
};

}  // namespace fenmo
