/*
 * Compares the camera's coordinate conversions with the pixels it draws, and checks how several
 * cameras and a target texture share the work. The picture is 200 by 100 pixels with y counted
 * from the bottom, and the stage's camera starts out orthographic at 10 pixels per unit, 10 units
 * in front of the origin.
 */
#include "engine/render/sprite_renderer.h"
#include "stage.h"

namespace fenmo {
namespace {

using CameraTest = Stage;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenAsItDraws) {
  Open();
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_THAT(camera->WorldToScreenPoint({3, -2, 0}), IsNear(Vector3(130, 30, 10)));

  // From 10 units away, 90 degrees show 20 units of height.
  camera->orthographic = false;
  camera->fieldOfView = 90;
  // The viewport is the right half, centred on (150, 50). At 5 pixels per unit, (4, 2) lands on
  // 150 + 20 and 50 + 10.
  camera->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_THAT(camera->WorldToScreenPoint({4, 2, 0}), IsNear(Vector3(170, 60, 10)));
  // At twice the depth the same pixel lies twice as far from the axis: (8, 4) instead of (4, 2).
  EXPECT_THAT(camera->ScreenToWorldPoint({170, 60, 20}), IsNear(Vector3(8, 4, 10)));
  EXPECT_THAT(camera->ScreenPointToRay({200, 50}).direction, IsNear(Vector3(0.7071f, 0, 0.7071f)));

  Transform& sprite = Add<SpriteRenderer>(R"("sprite": "white")", R"("position": [4, 2])").GetTransform();
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ffffff")), (Rect{165, 55, 10, 10}));
  EXPECT_THAT(ScreenPointToLocalPointInRectangle(sprite, {175, 60}, camera).value(), IsNear(Vector2(1, 0)));
}

TEST_F(CameraTest, CamerasDrawByDepthWithinTheirViewportsAndLayers) {
  Open();
  camera->backgroundColor = {0, 0, 1};
  // The main camera now skips the UI layer, so a white pixel can come only from the inset.
  camera->cullingMask = MaskOf(0);
  auto& inset =
      Add<Camera>(R"("depth": 1, "rect": [0, 0, 0.25, 0.5], "backgroundColor": "#00ff00", "layers": ["UI"])");
  Add<SpriteRenderer>(R"("sprite": "white")", R"("layer": "UI", "position": [0, 0, 5])");

  Picture picture = CaptureScreen();
  EXPECT_EQ(BoundsOfPixels(picture, IsColor("#00ff00")), (Rect{0, 0, 50, 50}));
  EXPECT_EQ(BoundsOfPixels(picture, IsColor("#ffffff")), (Rect{20, 20, 10, 10}));

  // Clearing depth alone leaves the main camera's blue in the inset's corner.
  inset.clearMode = ClearMode::Depth;
  EXPECT_THAT(CaptureScreen().At(5, 5), IsColor("#0000ff"));
  // Drawn first, the inset is covered entirely by the main camera's background.
  inset.depth = -1;
  EXPECT_EQ(CountPixels(CaptureScreen(), IsColor("#0000ff")), 200 * 100);
}

TEST_F(CameraTest, RendersIntoATextureThatCanBeReadAndShown) {
  Open();
  auto& subject = Add<SpriteRenderer>(R"("sprite": "corners")", R"("scale": [5, 5])");
  auto target = std::make_shared<RenderTexture>(40, 40, 24);
  EXPECT_THAT(ErrorOf([&] { RenderCamera(*camera); }), HasSubstr("no target texture"));
  camera->targetTexture = target;
  RenderCamera(*camera);
  // Without this reset CaptureScreen would not show what the camera sees on the screen.
  camera->targetTexture = nullptr;

  subject.sprite = std::make_shared<Sprite>(target, Rect{0, 0, 40, 40}, Vector2(0.5f), 40);
  EXPECT_THAT(CaptureScreen().At(110, 60), IsColor("#00ff00"));
  EXPECT_THAT(Picture::Decode(target->Pixels().EncodePng()).At(5, 35), IsColor("#ff0000"));
}

}  // namespace
}  // namespace fenmo
