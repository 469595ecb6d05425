#pragma once

#include "engine/render/camera.h"

namespace fenmo {

// Takes what a camera sees as a picture for sharing.
class CaptrueScreenShot final : public Component {
 public:
  using Receiver = std::function<void(Handle<Texture>)>;

  // The picture is the bottom-centre of the screen, as large as `rect` but no larger than the screen. At the
  // end of the frame it goes to the receiver that was given last.
  void CaptureShot(Camera& camera, Rect rect, Receiver func);

  void OnDestroy() override { function_ = nullptr; }

 private:
  Routine Capture(Handle<Camera> camera, Rect rect);

  Receiver function_;
};

}  // namespace fenmo
