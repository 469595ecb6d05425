#pragma once

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"

namespace fenmo {

// The tutorial's spotlight. It sits on a darkening image, and has that image's shared material cut a hole
// that opens wide and shrinks onto a target. "UI/GuideCircle" and "UI/GuideSquare" are shaders for it.
// Starting it activates its object; hiding it is left to the scripts.
class GuideHighlightMask final : public Component {
 public:
  // A circle at the target's centre plus `cen`, which ends with the size `silder`. Unless it is zero, `cen2`
  // is the screen point of a second hole. Without a canvas, that of the object named "Canvas" serves.
  void Execute(Image* tar, Canvas* canv, Vector2 cen, Vector2 cen2, float silder);
  // A rectangle that ends with the size of `area`.
  void SquareExecute(SceneObject* mask, SceneObject& area, SceneObject& canv);

  // Takes the point for a screen point, and gives it in the canvas's local space.
  static Vector2 WordToCanvasPos(const Canvas& canvas, Vector3 world);

  void DeclareFields(Fields& field) override { field("speed", speed_); }
  void OnFrame() override;

 private:
  void ShowGuide();
  void ShowSquareGuide();
  // Centres the hole, and returns the size at which it uncovers the whole canvas.
  float Aim();
  void Shrink(float& size, float goal, float smoothTime, PropertyId property);

  // The circle's smoothing time, in seconds.
  float speed_ = 0.3f;
  Handle<Image> target_;
  Handle<Canvas> canvas_;
  Vector2 centerV2_;
  Vector2 center2V2_;
  Handle<Material> material_;
  bool isSquare_ = false;

  // The sizes to reach and the present ones, in canvas units.
  float diameter_ = 0, current_ = 0;
  float widthValue_ = 0, curWidth_ = 0;
  float heightValue_ = 0, curHeight_ = 0;
  // One velocity serves all three.
  float yVelocity_ = 0;
};

namespace Util {

// These log an error and do nothing when the spotlight component, the target or the canvas is missing.
void SetGuideUI(SceneObject& go, SceneObject* target, SceneObject* canvas, Vector2 cen, Vector2 cen2,
                float silder);
void SetSquareGuideUI(SceneObject& go, SceneObject* target, SceneObject* canvas);

}  // namespace Util
}  // namespace fenmo
