/*
 * Spawns canvases from JSON, captures the screen, and compares pixels with the areas that the
 * layout should cover. Most scenes go through Show, which keeps the root that Get uses to find
 * objects by path. ExpectAt checks drawing and pointer hits at the same point, so the two cannot
 * drift apart. Other tests watch the rebuild counter, the shared glyph atlas and unloaded assets,
 * where a stale mesh or texture would show up.
 */
#include "engine/toolkit/canvas.h"

#include "engine/assets/bundle.h"
#include "engine/text/glyph_atlas.h"
#include "engine/toolkit/canvas_group.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "support/fixture.h"
#include "support/pixels.h"

namespace fenmo {
namespace {

class CanvasTest : public SandboxTest {
 protected:
  void SetUp() override {
    // A red frame two pixels thick around a green middle of 2 by 2, which makes the stretched part
    // of a sliced image easy to measure.
    PutAppFile("Builtin/frame.png", PngOf({"rrrrrr", "rrrrrr", "rrggrr", "rrggrr", "rrrrrr", "rrrrrr"}));
    PutAppFile("Builtin/panel.sprite.json",
               R"({"texture": "frame", "pixelsPerUnit": 20, "border": [2, 2, 2, 2]})");
    // The files must be in place before the engine starts.
    StartEngine();
    SetScreen({200, 200});
  }

  void Show(std::string_view children) {
    root = &Spawn(fmt::format(R"({{"components": [{{"type": "Canvas"}}], "children": [{}]}})", children));
    RunFrames();
  }

  template <class T>
  T& Get(std::string_view path) {
    // The path starts below the root and must exist, as the result of Find is used without a test.
    return root->GetTransform().Find(path)->Owner().RequireComponent<T>();
  }

  // What is seen there and what the pointer hits must be the same thing.
  static void ExpectAt(Vector2 point, std::string_view color, std::string_view hitName) {
    SCOPED_TRACE(fmt::format("at {}, {}", point.x, point.y));
    EXPECT_THAT(CaptureScreen().At(point.x, point.y), IsColor(color));
    PointerHit hit = CastPointer(point);
    EXPECT_EQ(hit.object ? hit.object->Name() : "", hitName);
  }

  SceneObject* root = nullptr;
};

TEST_F(CanvasTest, DrawsAndHitsInOneOrder) {
  Show(R"({"name": "red", "components": [{"type": "Image", "color": "#ff0000"}, {"type": "Canvas"}]},
          {"name": "blue", "components": [{"type": "Image", "color": "#0000ff"}]})");
  // Both images have the default size of 100 by 100 and cover 50 to 150 on each axis. The later
  // sibling is on top.
  ExpectAt({100, 100}, "#0000ff", "blue");
  ExpectAt({45, 100}, "#000000", "");

  Get<Transform>("blue").SetAsFirstSibling();
  ExpectAt({100, 100}, "#ff0000", "red");
  // A sorting order alone changes nothing: the nested canvas keeps its place among its siblings
  // until overrideSorting is on.
  Lua(R"(nested = Engine.SceneObject.Find("red"):GetComponent("Canvas")
         nested.sortingOrder = -1)");
  ExpectAt({100, 100}, "#ff0000", "red");
  Lua("nested.overrideSorting = true");
  ExpectAt({100, 100}, "#0000ff", "blue");
  DestroyImmediate(Get<Image>("blue"));
  RunFrames();
  ExpectAt({100, 100}, "#ff0000", "red");
  // Disabling the root canvas hides the nested canvas too, along with its hits.
  root->RequireComponent<Canvas>().SetEnabled(false);
  ExpectAt({100, 100}, "#000000", "");
}

TEST_F(CanvasTest, GroupsFadeAndMasksClip) {
  Show(
      R"({"name": "outer", "components": [{"type": "RectMask"}, {"type": "CanvasGroup", "alpha": 0.5}], "children": [
            {"name": "inner", "rect": {"position": [50, 0]},
             "components": [{"type": "RectMask"}, {"type": "CanvasGroup", "alpha": 0.5}], "children": [
              {"name": "sheet", "rect": {"size": [999, 999]}, "components": [{"type": "Image"}]}]}]})");
  // The outer mask spans 50 to 150 across and the inner one 100 to 200, so only 100 to 150 remains
  // of the much larger sheet. The two alphas multiply to 0.25, and a quarter of white is #404040.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#404040")), (Rect{100, 50, 50, 100}));
  ExpectAt({120, 100}, "#404040", "sheet");
  ExpectAt({160, 100}, "#000000", "");
  // Blocking is separate from drawing: the sheet stays visible but the pointer passes through.
  Get<CanvasGroup>("outer").SetBlocksRaycasts(false);
  ExpectAt({120, 100}, "#404040", "");
  // The inner group now drops both effects of the outer one. Its own alpha of 0.5 gives #808080,
  // and hits come back.
  Get<CanvasGroup>("outer/inner").SetIgnoreParentGroups(true);
  ExpectAt({120, 100}, "#808080", "sheet");
}

TEST_F(CanvasTest, AScaledCanvasFillsItsCamerasViewport) {
  root = &Spawn(R"({"children": [
    {"name": "eye", "position": [7, 8, 9], "rotation": [10, 20, 30], "components": [{"type": "Camera", "rect": [0.5, 0, 0.5, 1]}]},
    {"name": "ui", "components": [{"type": "Canvas", "renderMode": "Camera", "worldCamera": "../eye"},
                    {"type": "CanvasScaler", "referenceResolution": [1000, 500]}], "children": [
      {"name": "corner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [500, 200]},
       "components": [{"type": "Image"}]}]}]})");
  for (bool orthographic : {true, false}) {
    Get<Camera>("eye").orthographic = orthographic;
    // The viewport is the right half, 100 wide, so the scale is 100 / 1000 = 0.1. The corner of
    // 500 by 200 shrinks to 50 by 20 and touches the upper right edge, whatever the camera's
    // placement or projection.
    EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ffffff")), (Rect{150, 180, 50, 20}));
    ExpectAt({152, 182}, "#ffffff", "corner");
    ExpectAt({148, 182}, "#000000", "");
  }
  // The viewport is now 200 by 100, which doubles the scale to 0.2.
  SetScreen({400, 100});
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#ffffff")), (Rect{300, 60, 100, 40}));

  // A canvas that follows a camera must not touch its transforms in frames where nothing moved, or
  // everything that depends on their version would be updated again.
  uint32_t version = Get<Transform>("ui/corner").WorldVersion();
  RunFrames(2);
  EXPECT_EQ(Get<Transform>("ui/corner").WorldVersion(), version);
}

TEST_F(CanvasTest, ImagesSliceAndFill) {
  Show(R"({"name": "image", "components": [{"type": "Image", "sprite": "panel", "imageType": "Sliced"}]})");
  auto& image = Get<Image>("image");
  // Without point filtering, green would blend into red along the border and the exact color match
  // would lose those pixels.
  image.GetSprite()->GetTexture()->filterMode = FilterMode::Point;
  // The border of two texture pixels is drawn 10 wide on each side, which leaves 100 - 2 * 10 = 80
  // for the middle.
  EXPECT_EQ(BoundsOfPixels(CaptureScreen(), IsColor("#00ff00")), (Rect{60, 60, 80, 80}));

  image.SetSprite(nullptr);
  image.SetImageType(ImageType::Filled);
  // Each row gives method, origin, direction, amount, expected bounds and pixel count of an image
  // 100 by 100. The last one starts at the bottom and turns counterclockwise by 0.375 * 360 = 135
  // degrees: the lower right quarter of 2500 pixels, then half of the upper right one, 1250 more.
  const std::tuple<FillMethod, int, bool, float, Rect, int> cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f, {50, 50, 30, 100}, 3000},
      {FillMethod::Vertical, 1, true, 0.2f, {50, 130, 100, 20}, 2000},
      {FillMethod::Radial360, 2, true, 0.25f, {100, 100, 50, 50}, 2500},
      {FillMethod::Radial360, 0, false, 0.375f, {100, 50, 50, 100}, 3750}};
  for (auto [method, origin, clockwise, amount, bounds, area] : cases) {
    image.SetFillMethod(method);
    image.SetFillOrigin(origin);
    image.SetFillClockwise(clockwise);
    image.SetFillAmount(amount);
    Picture picture = CaptureScreen();
    // Slanted edges may gain or lose a few pixels, hence the tolerances.
    EXPECT_THAT(BoundsOfPixels(picture, IsColor("#ffffff")).Center(), IsWithin(1, bounds.Center())) << amount;
    EXPECT_NEAR(CountPixels(picture, IsColor("#ffffff")), area, 30) << amount;
  }
}

TEST_F(CanvasTest, OnlyWhatChangedIsRebuilt) {
  Show(R"({"name": "group", "components": [{"type": "CanvasGroup"}], "children": [
            {"name": "score", "components": [{"type": "Text", "text": "1"}]},
            {"components": [{"type": "Text", "text": "2"}]}, {"components": [{"type": "Image"}]}]})");
  // The counter is shared by all graphics, so only its difference counts.
  int64_t before = Graphic::RebuildCount();
  Get<Transform>("group").SetAnchoredPosition({5, 5});
  Get<CanvasGroup>("group").SetAlpha(0.5f);
  // Setting the text it already has must not count as a change.
  Get<Text>("group/score").SetText("1");
  RunFrames();
  EXPECT_EQ(Graphic::RebuildCount(), before);
  Get<Text>("group/score").SetText("10");
  Get<Text>("group/score").SetFontSize(30);
  RunFrames(2);
  // Two changes to one text are gathered into a single rebuild, and its neighbors are left alone.
  EXPECT_EQ(Graphic::RebuildCount(), before + 1);
}

TEST_F(CanvasTest, TextSurvivesTheAtlasFillingUp) {
  Show(
      R"({"name": "label", "components": [{"type": "Text", "text": "鱼 Cá ปลา", "fontSize": 30, "color": "#00ff00"}]},
          {"name": "hog", "rect": {"position": [999, 0]},
           "components": [{"type": "Text", "fontSize": 250, "verticalOverflow": "Overflow"}]})");
  auto ink = Not(IsColor("#000000"));
  Picture before = CaptureScreen();
  EXPECT_GT(CountPixels(before, IsColor("#00ff00")), 100);

  int side = GlyphAtlas::Shared().GetTexture().Width();
  // So many large letters force the shared atlas to grow. The label was not changed itself, but
  // its texture coordinates must still match the new atlas, or its pixels would differ. The hog
  // stands off screen and adds no ink.
  Get<Text>("hog").SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  Picture after = CaptureScreen();
  EXPECT_GT(GlyphAtlas::Shared().GetTexture().Width(), side);
  EXPECT_EQ(CountPixels(after, ink), CountPixels(before, ink));
  for (const Vertex& vertex : Get<Text>("hog").GetMesh().vertices) ASSERT_NE(vertex.uv1, vertex.uv2);
}

TEST_F(CanvasTest, AssetsUnloadedOnScreenAreNamedAndStoodInFor) {
  Show(R"({"components": [{"type": "Image", "sprite": "frame"}]},
          {"name": "label", "rect": {"position": [0, 100]},
           "components": [{"type": "Text", "text": "H", "fontSize": 30, "alignment": "LowerLeft", "color": "#0000ff"}]})");
  Get<Text>("label").SetFont(Font::OfFamily("DejaVu Serif"));
  RunFrames();
  // Both assets are unloaded while in use. The sprite is replaced by magenta, the text is still
  // drawn with another font, and each loss is reported by name.
  Font::OfFamily("DejaVu Serif")->Unload();
  FindAsset<Sprite>("frame")->Unload();
  Picture picture = CaptureScreen();
  EXPECT_GT(CountPixels(picture, IsColor("#ff00ff")), 500);
  EXPECT_GT(CountPixels(picture, IsColor("#0000ff")), 20);
  EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("frame"), HasSubstr("DejaVu Serif")));
}

}  // namespace
}  // namespace fenmo
