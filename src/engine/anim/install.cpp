#include "engine/anim/install.h"

#include "engine/anim/animator.h"

namespace fenmo {

void InstallAnimation() {
  RegisterAssetType({&typeid(AnimationClip), {".anim.json"}, AnimationClip::Load, [] {
                       auto still = std::make_shared<AnimationClip>();
                       still->length = 1;
                       return still;
                     }});
  RegisterComponents<Animator>();
}

}  // namespace fenmo
