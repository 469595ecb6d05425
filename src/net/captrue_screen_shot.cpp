#include "net/captrue_screen_shot.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/scope_exit.h"
#include "engine/platform/platform.h"
#include "engine/render/drawing.h"

namespace fenmo {

void CaptrueScreenShot::CaptureShot(Camera& camera, Rect rect, Receiver func) {
  function_ = std::move(func);
  StartRoutine(Capture(camera, rect));
}

Routine CaptrueScreenShot::Capture(Handle<Camera> camera, Rect rect) {
  ScreenSize screen = Screen();
  Picture picture(std::clamp(Saturate<int>(rect.width), 1, screen.width),
                  std::clamp(Saturate<int>(rect.height), 1, screen.height));
  {
    auto target = std::make_shared<RenderTexture>(screen.width, screen.height, 24);
    camera->targetTexture = target;
    // Also when the routine is stopped half-way, or the camera would never draw on the screen again.
    ScopeExit giveBack([&] {
      if (camera && camera->targetTexture == target.get()) camera->targetTexture = nullptr;
    });
    RenderCamera(*camera);
    co_await EndOfFrame();
    picture.Paste(target->Pixels(), -(screen.width - picture.Width()) / 2, 0);
  }
  picture.MakeOpaque();
  if (Receiver receive = function_) receive(std::make_shared<Texture>(std::move(picture)));
}

}  // namespace fenmo
