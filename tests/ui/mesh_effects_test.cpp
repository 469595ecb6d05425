/*
 * Checks components that rewrite the vertices of a Graphic, such as spacing, skew, gradients and
 * outlines, along with text fitting, hit areas and forced rebuilds. Tests read the vertices
 * directly where exact offsets matter, and the captured screen where the visible result does.
 * ShowOnly keeps a single object on the black screen, so pixels that are not black belong to it.
 * Some gradient cases skip the screen and pass a hand-made mesh to ModifyMesh.
 */
#include "support/pixels.h"
#include "support/ui_fixture.h"
#include "ui/effects/gradients.h"
#include "ui/effects/shrink_text.h"
#include "ui/effects/text_spacing.h"

namespace fenmo {
namespace {

class MeshEffects : public UiTest {
 protected:
  void SetUp() override {
    PutAppFile("Builtin/outline.material.json", R"({"shader": "Unlit/OutlineShader"})");
    PutAppFile("Builtin/plain.material.json", R"({"shader": "Default"})");
    UiTest::SetUp();
  }

  // In place of the last one: 100 by 100, from (590, 310) to (690, 410).
  SceneObject& ShowOnly(std::string_view components) {
    // The earlier object has to be gone before the next is shown, or its pixels would enter the
    // new measurement.
    if (shown_) DestroyImmediate(*shown_);
    shown_ = Show(fmt::format(R"({{"components": [{}]}})", components));
    return *shown_;
  }

  // Returns a copy, so a list taken before a change still holds the old positions after the
  // rebuild.
  static std::vector<Vertex> VerticesOf(SceneObject& object) {
    return object.RequireComponent<Graphic>().GetMesh().vertices;
  }

 private:
  // Empty until the first ShowOnly, which then has nothing to destroy.
  Handle<SceneObject> shown_;
};

TEST_F(MeshEffects, SpacingMovesEachCharacterByItsPlaceInItsLine) {
  SceneObject& text = ShowOnly(R"({"type": "Text", "text": "a鱼c\nde"})");
  std::vector<Vertex> plain = VerticesOf(text);
  Rect ink = BoundsOfPixels(CaptureScreen(), Not(IsColor("#000000")));
  text.AddComponent<TextSpacing>()._textSpacing = 5;
  RunFrames();

  std::vector<float> shifts;
  // Each character has four vertices, and one corner of each is enough to measure its shift.
  for (size_t i = 3; i < plain.size(); i += 4) {
    shifts.push_back(std::round(VerticesOf(text)[i].position.x - plain[i].position.x));
  }
  // The line break has a quad too and counts as the fourth character of its line, hence 15. The
  // count starts again at 0 with the next line.
  EXPECT_THAT(shifts, ElementsAre(0, 5, 10, 15, 0, 5));
  // The c is the last visible character of the first line and moves by 2 * 5.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), Not(IsColor("#000000"))).width, ink.width + 10);

  ShowOnly(R"({"type": "Image"}, {"type": "TextSpacing"})");
  EXPECT_THAT(TakeErrors(), HasSubstr("Missing Text component"));
}

TEST_F(MeshEffects, SkewMovesACornerAndItsTexture) {
  SceneObject& image = ShowOnly(R"({"type": "UISkewImage", "NeedVary": true})");
  Lua("ui:GetComponent('UISkewImage').OffsetRightTop = Engine.Vector3(10, 0, 0)");
  RunFrames();
  // The corner moved 10 units on a width of 100, so its texture coordinate goes from 1 to 1 + 10 /
  // 100.
  EXPECT_THAT(VerticesOf(image)[2].uv, IsNear(Vector2(1.1f, 1)));
  Picture picture = CaptureScreen();
  // The right edge now slants from 690 at the bottom to 700 at the top. It passes x = 699.5 at
  // height 405 and x = 690.5 at height 315, so just the upper point is covered.
  EXPECT_THAT(picture.At(695, 405), IsColor("#ffffff"));
  EXPECT_THAT(picture.At(695, 315), IsColor("#000000"));
}

TEST_F(MeshEffects, GradientsColourThePicture) {
  struct Case {
    const char* effect;
    int x, y;
    const char* color;
  };
  const char* across = R"("Gradient", "leftColor": "#ff0000", "rightColor": "#0000ff")";
  // Points at the edges show the end colours and the middle shows their mean. At 45 degrees the
  // top left corner lies halfway along the gradient, so white to red gives #ff7f7f there. With
  // center at 0, even the top row has reached bottomColor.
  for (auto [effect, x, y, color] : std::initializer_list<Case>{
           {across, 590, 360, "#ff0000"},
           {across, 640, 360, "#7f007f"},
           {R"("Gradient", "isVerticaly": true, "leftColor": "#ff0000")", 640, 409, "#ff0000"},
           {R"("UIFontGradient")", 640, 360, "#7f7f7f"},
           {R"("UIFontGradient", "center": 0, "bottomColor": "#00ff00")", 640, 409, "#00ff00"},
           {R"("AngleGradient", "angle": 45, "endColor": "#ff0000")", 590, 409, "#ff7f7f"},
           {R"("CornerGradient", "topLeft": "#00ff00")", 590, 409, "#00ff00"}}) {
    // Each case starts with the quoted type name and may go on with more fields, so it completes
    // the object opened here.
    ShowOnly(fmt::format(R"({{"type": "Image"}}, {{"type": {}}})", effect));
    EXPECT_THAT(CaptureScreen().At(x, y), IsColor(color)) << effect;
  }
}

TEST_F(MeshEffects, GradientRangesTakeInThePivotAndSurviveHavingNoExtent) {
  SceneObject& holder = SceneObject::Create("Holder");
  auto& gradient = holder.AddComponent<Gradient>();
  gradient.rightColor = {220, 0, 0};
  MeshBuilder flat;
  // The quad runs from x = 10 to 110 and has no height.
  flat.AddQuad({10, 0, 100, 0}, {});
  gradient.ModifyMesh(flat);
  // The range includes the pivot at 0 and so is 0 to 110. The left corner gets 220 * 10 / 110 =
  // 20, which is 14 in hexadecimal. A range taken from the quad alone would give 0.
  EXPECT_THAT(flat.vertices[0].color, IsColor("#140000", 1));

  // A vertical gradient over zero height must still yield a definite colour.
  holder.AddComponent<UIFontGradient>().ModifyMesh(flat);
  EXPECT_THAT(flat.vertices[4].color, IsColor("#000000", 0));
}

TEST_F(MeshEffects, ShrinkTextTakesTheLargestSizeThatShowsEverything) {
  auto& text =
      ShowOnly(R"({"type": "ShrinkText", "text": "鱼鱼鱼", "bestFit": true, "minSize": 20, "maxSize": 40})")
          .RequireComponent<ShrinkText>();
  // These characters are as wide as their size, and there is room for one line only.
  text.GetTransform().SetSize({97, 45});
  RunFrames();
  // Three characters need 3 * 32 = 96 of the 97 units, while size 33 would need 99.
  EXPECT_EQ(text.Generator().FontSizeUsed(), 32);
  EXPECT_EQ(text.VisibleLines, 1);
  EXPECT_NEAR(BoundsOfPixels(CaptureScreen(), Not(IsColor("#000000"))).width, 94, 4);

  text.SetText(std::string(200, 'W'));
  RunFrames();
  // No size in the range can show this text, so the smallest one is used.
  EXPECT_EQ(text.Generator().FontSizeUsed(), 20);
}

TEST_F(MeshEffects, OutlinesSurroundTheGlyphAndLeaveItAsItWas) {
  // The closing brace is left off so that a case can either add a field to the Text or close it
  // and append another component.
  const char* letter = R"({"type": "Text", "text": "H", "fontSize": 60)";
  ShowOnly(fmt::format("{}}}", letter));
  Rect face = BoundsOfPixels(CaptureScreen(), IsColor("#ffffff", 127));

  const char* copied = R"(, "color": "#ff0000", "distance": [3, 3])";
  for (
      const std::string& effect :
      {std::string(
           R"(, "material": "outline"}, {"type": "OutlineScript", "OutlineColor": "#ff0000", "OutlineWidth": 3)"),
       fmt::format(R"(}}, {{"type": "EightWayOutline"{})", copied),
       fmt::format(R"(}}, {{"type": "BoxOutline"{})", copied),
       fmt::format(R"(}}, {{"type": "CircleOutline"{})", copied)}) {
    ShowOnly(letter + effect + "}");
    Picture picture = CaptureScreen();
    Rect outline = BoundsOfPixels(picture, IsColor("#ff0000", 127));
    // The outline lies behind the glyph, so the white bounds must not change.
    EXPECT_EQ(BoundsOfPixels(picture, IsColor("#ffffff", 127)), face) << effect;
    // Each side should reach 3 units further out, with some room for softened edges.
    EXPECT_THAT(outline.Min(), IsWithin(1.5f, face.Min() - 3.f)) << effect;
    EXPECT_THAT(outline.Max(), IsWithin(1.5f, face.Max() + 3.f)) << effect;
  }

  ShowOnly(R"({"type": "OutlineScript"})");
  ShowOnly(R"({"type": "Text"}, {"type": "OutlineScript"})");
  ShowOnly(R"({"type": "Text", "material": "plain"}, {"type": "OutlineScript"})");
  // One message for each object above, in order: no graphic, no material of its own, and a
  // material with another shader.
  EXPECT_EQ(TakeErrors(), "No Graphic Component !\nNo Material !\nShader is Not Unlit/OutlineShader\n");
}

TEST_F(MeshEffects, AHitAreaIsHitButNotSeen) {
  ShowOnly(R"({"type": "HitArea"}, {"type": "Button"})");
  Lua("ui:GetComponent('Button'):AddClickListener(function() hear('click') end)");
  Click(middle);
  EXPECT_EQ(Heard(), "click");
  EXPECT_THAT(CaptureScreen().At(640, 360), IsColor("#000000"));
}

TEST_F(MeshEffects, SetDirtyRebuildsInEveryFrame) {
  ShowOnly(R"({"type": "Image"}, {"type": "SetDirty", "m_graphic": "."})");
  // Read after the object is shown, so its first build is not counted.
  int64_t before = Graphic::RebuildCount();
  RunFrames(3);
  EXPECT_EQ(Graphic::RebuildCount(), before + 3);
}

}  // namespace
}  // namespace fenmo
