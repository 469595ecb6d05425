/*
 * Ties the tween list to the engine, advancing it in a frame slot and discarding it at shutdown.
 */
#include "engine/tween/install.h"

#include "engine/scene/frame.h"
#include "engine/tween/tween_path.h"

namespace fenmo {

void InstallTweens() {
  RegisterComponents<TweenPath>();
  FillFrameSlot(FrameSlot::Tweens, Tween::AdvanceAll);
  AddShutdownStep(Tween::DiscardAll);
}

}  // namespace fenmo
