/*
 * Draws sprites and checks their pixels, their order, the number of draw calls, the way materials
 * are combined and what appears for assets that fail. Nothing is drawn until a picture is
 * requested, so each capture or Middle call reflects the changes made just before it. Middle gives
 * the colour at the centre, where overlapping sprites show which was drawn last.
 */
#include "engine/assets/zip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "stage.h"

namespace fenmo {
namespace {

using SpriteTest = Stage;

TEST_F(SpriteTest, IsDrawnUprightTintedAndFlippedOnlyWhenAPictureIsAskedFor) {
  Open();
  auto& renderer = Add<SpriteRenderer>(R"("sprite": "corners")");
  RunFrames(2);
  EXPECT_FALSE(HasGraphicsContext());
  // The top left pixel of "corners" is red and lies left of and above the centre, which shows that
  // the sprite is upright.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ff0000")), (Rect{90, 50, 10, 10}));

  renderer.flipX = true;
  renderer.color = {1, 1, 1, 0.5f};
  // Flipping moves red to the right of the centre, and half opacity over black halves 0xff to
  // 0x80.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#800000")), (Rect{100, 50, 10, 10}));

  // Row 1 is the upper one, so this repaints the red pixel. The texture was already drawn, and the
  // change must still reach the screen.
  renderer.sprite->GetTexture()->SetPixel(0, 1, {1, 1, 0});
  EXPECT_THAT(CaptureScreen().At(105, 55), IsColor("#808000"));
}

TEST_F(SpriteTest, OrderGoesByLayerThenOrderThenQueueThenDistance) {
  Open({{"settings.json", R"({"sortingLayers": ["Default", "Front"]})"}});
  auto& red = Add<SpriteRenderer>(R"("sprite": "white", "color": "#ff0000")");
  auto& green = Add<SpriteRenderer>(R"("sprite": "white", "color": "#00ff00")");
  // With everything equal, the sprite made later lies on top. Each step below lets a stronger rule
  // overturn the result of the one before.
  EXPECT_THAT(Middle(), IsColor("#00ff00"));
  green.GetTransform().SetPosition({0, 0, 1});
  EXPECT_THAT(Middle(), IsColor("#ff0000"));
  // The later queue wins although green is still farther away.
  green.OwnMaterial()->SetRenderQueue(3001);
  EXPECT_THAT(Middle(), IsColor("#00ff00"));
  red.SetSortingOrder(1);
  EXPECT_THAT(Middle(), IsColor("#ff0000"));
  // Front follows Default in the settings, which outweighs red's higher sorting order.
  green.SetSortingLayer("Front");
  EXPECT_THAT(Middle(), IsColor("#00ff00"));
}

TEST_F(SpriteTest, NeighboursOfOneMaterialAndTextureShareACall) {
  Open();
  auto& first = Add<SpriteRenderer>(R"("sprite": "white")");
  // Copies keep the first sprite's material and texture, and differ only in their order.
  for (int i = 1; i < 2000; ++i)
    Instantiate(first.Owner()).RequireComponent<SpriteRenderer>().SetSortingOrder(i);
  CaptureScreen();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 1);
  EXPECT_EQ(LastDrawStatistics().triangles, 4000);

  // Another texture in the middle of the order splits the batch: the sprites before it, itself,
  // and those after it.
  Add<SpriteRenderer>(R"("sprite": "corners", "sortingOrder": 1000)");
  CaptureScreen();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 3);
}

TEST_F(SpriteTest, MaterialsCombineKeywordsPropertiesCopiesAndBlocks) {
  Open({{"Shaders/Test/Paint.glsl", R"(
           uniform vec4 _Paint;
           uniform float _Blue;  // = 0.5
           vec4 Shade() {
           #ifdef BLUISH
             return vec4(_Paint.rg, _Blue, 1);
           #else
             return _Paint;
           #endif
           })"},
        {"paint.material.json",
         R"({"shader": "Test/Paint", "keywords": ["BLUISH"], "properties": {"_Paint": "#ff0000"}})"}});
  auto& one = Add<SpriteRenderer>(R"("sprite": "white", "materials": ["paint"])");
  auto& other = Add<SpriteRenderer>(R"("sprite": "white", "materials": ["paint"])", R"("position": [5, 0])");
  EXPECT_EQ(one.SharedMaterial()->GetShader()->FullName(), "Test/Paint");
  EXPECT_TRUE(one.SharedMaterial()->HasProperty("_Blue"));
  // The shader's comment "= 0.5" gives _Blue its default, which appears as 0x80.
  EXPECT_THAT(Middle(), IsColor("#ff0080"));

  // The block changes _Blue for this renderer alone, though both share one material.
  PropertyBlock block;
  block.SetFloat("_Blue", 1);
  other.SetPropertyBlock(block);
  EXPECT_THAT(CaptureScreen().At(150, 50), IsColor("#ff00ff"));

  // OwnMaterial gives this renderer a copy, so the other one keeps the keyword and its blue.
  one.OwnMaterial()->DisableKeyword("BLUISH");
  EXPECT_EQ(one.OwnMaterial()->Name(), "paint (Instance)");
  EXPECT_THAT(Middle(), IsColor("#ff0000"));
  EXPECT_THAT(CaptureScreen().At(150, 50), IsColor("#ff00ff"));
}

TEST_F(SpriteTest, WhatIsMissingOrDamagedIsNamedOnceAndShowsMagenta) {
  Open({{"torn.png", PngOf({"w"}).substr(0, 30)},
        {"Shaders/Typo.glsl", "vec4 Shade() { return nonsense; }"},
        {"typo.material.json", R"({"shader": "Typo"})"},
        {"orphan.material.json", R"({"shader": "Absent"})"}});
  for (auto [fields, culprit] : {std::pair{R"("sprite": "torn")", "torn.png"},
                                 {R"("sprite": "nowhere")", "nowhere"},
                                 {R"("sprite": "white", "materials": ["typo"])", "Typo"},
                                 {R"("sprite": "white", "materials": ["orphan"])", "Absent"}}) {
    auto& renderer = Add<SpriteRenderer>(fields, R"("scale": [10, 10])");
    EXPECT_GT(CountPixels(CaptureScreen(), IsColor("#ff00ff")), 100) << culprit;
    EXPECT_THAT(TakeErrors(), HasSubstr(culprit));
    // A second picture must not repeat the error, or a broken asset would fill the log frame by
    // frame.
    CaptureScreen();
    EXPECT_EQ(TakeErrors(), "");
    // Removed so that its magenta cannot count for the next case.
    DestroyImmediate(renderer.Owner());
  }
}

TEST_F(SpriteTest, AnAssetUnloadedOnScreenIsNamedOnceAndShowsMagenta) {
  Open();
  Handle<Bundle> bundle = Bundle::OpenBytes(MakeZip({{"clown.png", PngOf({"g"})}}), "arts");
  Add<SpriteRenderer>("", R"("scale": [100, 100])").sprite = bundle->Load<Sprite>("clown");
  EXPECT_THAT(Middle(), IsColor("#00ff00"));

  // The renderer still holds the sprite when the bundle takes its assets away.
  bundle->Unload(Bundle::Assets::Unload);
  EXPECT_GT(CountPixels(CaptureScreen(), IsColor("#ff00ff")), 100);
  CaptureScreen();
  // The errors of both captures are taken together, so an exact match proves that there was one
  // message.
  EXPECT_EQ(TakeErrors(), "the Sprite \"clown\" was unloaded while it is still being drawn\n");
}

}  // namespace
}  // namespace fenmo
