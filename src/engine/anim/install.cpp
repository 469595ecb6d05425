/*
 * Makes clips, videos and their players known to the engine; an animation clip that is damaged or
 * missing becomes an empty one of length 1.
 */
#include "engine/anim/install.h"

#include "engine/anim/animator.h"
#include "engine/anim/video.h"

namespace fenmo {

void InstallAnimation() {
  RegisterAssetType({&typeid(AnimationClip), {".anim.json"}, AnimationClip::Load, [] {
                       auto still = std::make_shared<AnimationClip>();
                       still->length = 1;
                       return still;
                     }});
  RegisterAssetType({&typeid(VideoClip), {".mp4", ".mov"}, VideoClip::Load});
  RegisterComponents<Animator, VideoPlayer>();
}

}  // namespace fenmo
