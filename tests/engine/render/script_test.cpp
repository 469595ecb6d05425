/*
 * Drives rendering from Lua: a script makes a texture, shows it as a sprite and reads the drawn
 * pixel back. The sprite and the function seen are Lua globals, so the later calls go on with the
 * same scene and its changes add up.
 */
#include "stage.h"

namespace fenmo {
namespace {

using RenderScriptTest = Stage;

TEST_F(RenderScriptTest, AScriptDrawsAndReadsBack) {
  Open();
  Lua(R"(
    local texture = Engine.Texture.New(1, 1)
    texture:SetPixel(0, 0, Engine.Color(1, 1, 0))
    fish = Engine.SceneObject.New():AddComponent("SpriteRenderer")
    fish.sprite = Engine.Sprite.New(Engine.Texture.Decode(texture:EncodeToPNG()), Engine.Rect(0, 0, 1, 1), {x = 0.5, y = 0.5}, 1)
    fish.transform.position = Engine.Vector3(3, 2, 0)
    function seen()
      local point = Engine.Camera.main:WorldToScreenPoint(fish.transform.position)
      local color = Engine.CaptureScreen():GetPixel(point.x, point.y)
      return color.r, color.g, color.b
    end)");
  EXPECT_EQ(Lua("return seen()"), "1, 1, 0");
  EXPECT_EQ(Lua("fish.material.color = Engine.Color(1, 0, 1) return seen()"), "1, 0, 0");
  // The block's colour replaces the material's instead of multiplying it: yellow times (0, 1, 1)
  // is green, whereas the material's (1, 0, 1) on top would leave black.
  EXPECT_EQ(Lua(R"(local block = fish:GetPropertyBlock()
                   block:SetColor("_Color", Engine.Color(0, 1, 1))
                   fish:SetPropertyBlock(block)
                   return seen())"),
            "0, 1, 0");

  EXPECT_THAT(LuaError("Engine.Texture.New(2e9, 2e9)"), HasSubstr("from 1 to 8192"));
  EXPECT_THAT(LuaError("Engine.Texture.Decode('rubbish')"), HasSubstr("cannot decode"));
  // C++ reduces the doubled backslash to one, so Lua puts a real line break into the keyword.
  EXPECT_THAT(LuaError("fish.material:EnableKeyword('A\\n#error')"), HasSubstr("cannot be a shader keyword"));
}

}  // namespace
}  // namespace fenmo
