/*
 * Counts a running shake down frame by frame and jitters the viewport until time runs out. The
 * shake operation only raises a flag; Prepare has loaded the duration and rate beforehand, at the
 * start or when the last shake ended.
 */
#include "fish/cam_shake.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace fenmo {

void CamShake::DeclareFields(Fields& field) {
  field("isshakeCamera", isshakeCamera);
  field("shakeLevel", shakeLevel);
  field("setShakeTime", setShakeTime);
  field("shakeFps", shakeFps);
  field("shakeDelta", shakeDelta);
}

bool CamShake::Perform(std::string_view operation, const CallArgument&) {
  if (operation != "shake") return false;
  shake();
  return true;
}

void CamShake::OnFrame() {
  if (!isshakeCamera || shakeTime <= 0) return;
  shakeTime -= Time::Delta();
  if (shakeTime <= 0) {
    MoveCorner({0, 0});
    isshakeCamera = false;
    return Prepare();
  }
  frameTime += Time::Delta();
  if (frameTime <= 1 / fps) return;
  frameTime = 0;
  // At level 3 each axis gets 3 * (0 to 1) - 1, so -1 to 2, times 0.005: -0.005 to 0.01.
  MoveCorner(shakeDelta * (shakeLevel * Vector2(RandomFloat(0, 1), RandomFloat(0, 1)) - 1.0f));
}

void CamShake::Prepare() {
  fps = shakeFps;
  shakeTime = setShakeTime;
  frameTime = 0.03f;  // A head start, so that the first frame jitters.
  shakeDelta = 0.005f;
}

void CamShake::MoveCorner(Vector2 corner) {
  if (selfCamera) selfCamera->rect = {corner.x, corner.y, 1 - corner.x, 1 - corner.y};
}

}  // namespace fenmo
