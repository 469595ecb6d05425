#pragma once

#include "engine/render/camera.h"

namespace fenmo {

// Shakes the camera of its object by jittering the viewport's near corner; the far one stays put.
class CamShake final : public Component {
 public:
  bool isshakeCamera = false;
  float shakeLevel = 3;
  // In scaled seconds.
  float setShakeTime = 0.2f;
  // Jitters a second, at most.
  float shakeFps = 45;

  // A shake that is running is not lengthened. Events reach it by the name "shake".
  void shake() { isshakeCamera = true; }

  void DeclareFields(Fields& field) override;
  bool Perform(std::string_view operation, const CallArgument&) override;
  void OnCreate() override { selfCamera = Owner().GetComponent<Camera>(); }
  void OnStart() override { Prepare(); }
  void OnFrame() override;

 private:
  void Prepare();
  void MoveCorner(Vector2 corner);

  Handle<Camera> selfCamera;
  float fps = 0;
  float shakeTime = 0;
  float frameTime = 0;
  // In viewport units.
  float shakeDelta = 0.005f;
};

}  // namespace fenmo
