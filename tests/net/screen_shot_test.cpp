/*
 * Shoots a 40 by 20 screen through a scripted component and checks in Lua the picture's size,
 * place and alpha, and that the camera gets its target back.
 */
#include "engine/render/sprite_renderer.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using ShareShot = SandboxTest;

TEST_F(ShareShot, IsTheBottomCentreOfTheScreenAndGivesTheCameraBack) {
  PutAppFile("Builtin/red.png", Picture(100, 100, {255, 0, 0, 255}).EncodePng());
  StartHost();
  SetScreen({40, 20});
  // Ten pixels a unit: the square covers x from 20 to 30 and y from 0 to 10.
  Spawn(R"({"name": "Eye", "position": [0, 0, -10], "components": [
      {"type": "Camera", "orthographicSize": 1, "backgroundColor": [0, 0, 1, 0]}, {"type": "CaptrueScreenShot"}]})");
  Spawn(R"({"position": [0.5, -0.5, 0], "components": [{"type": "SpriteRenderer", "sprite": "red.png"}]})");
  Lua(R"(
    local eye = Engine.SceneObject.Find("Eye")
    camera, shooter = eye:GetComponent("Camera"), eye:GetComponent("CaptrueScreenShot")
    function Shoot(width, height)
      shooter:CaptureShot(camera, {x = 5, y = 5, width = width, height = height}, function(p) picture = p end)
    end
    function Red(x, y) return picture:GetPixel(x, y).r end
    Shoot(10.9, 12))");
  RunFrames(1);
  // The rect's x and y play no part. 10.9 is cut to 10, and ten columns centred in 40 start at
  // screen column 15, so picture column 5 is the square's first, 20.
  EXPECT_EQ(Lua("return picture.width, picture.height, Red(4, 0), Red(5, 0), Red(9, 9), Red(9, 10), "
                "picture:GetPixel(0, 0).a, camera.targetTexture"),
            "10, 12, 0, 1, 1, 0, 1, nil");

  // Sizes are held between one pixel and the screen.
  Lua("Shoot(1e30, -5)");
  RunFrames(1);
  EXPECT_EQ(Lua("return picture.width, picture.height"), "40, 1");

  // The shooter is gone before the frame that would have delivered the picture.
  Lua("picture = nil Shoot(5, 5) Engine.DestroyImmediate(shooter)");
  RunFrames(1);
  EXPECT_EQ(Lua("return picture, camera.targetTexture"), "nil, nil");
}

}  // namespace
}  // namespace fenmo
