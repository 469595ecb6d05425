/*
 * Runs the developer tools on small scenes built from JSON, calling their operations by name with
 * Send as the engine does. The tools answer through the error log, through report files in the
 * "test" folder and through changes to the scene, so the tests compare these three. TakeErrors
 * empties the log it returns, which makes the order of calls part of what is checked.
 */
#include "devtools/find_assets.h"
#include "engine/anim/animator.h"
#include "engine/render/drawing.h"
#include "engine/render/gizmos.h"
#include "engine/render/mesh_renderer.h"
#include "support/ui_fixture.h"

namespace fenmo {
namespace {

class DevtoolsTest : public UiTest {
 protected:
  // The pictures and the material are put down before the base class sets up, so that they are
  // present from the start.
  void SetUp() override {
    for (std::string name : {"ui_img_hsnl", "PublicA", "PublicB", "new/PublicA"}) {
      PutAppFile("Builtin/" + name + ".png", Picture(2, 2).EncodePng());
    }
    PutAppFile("Builtin/ice.material.json", R"({"shader": "Default"})");
    UiTest::SetUp();
  }

  std::string Report(const char* name) const {
    return ReadFile(platform.applicationDataPath / "test" / name);
  }

  static Handle<Font> FontNamed(std::string name) {
    // Uses the faces of the default font under another name, so that fonts here differ by nothing
    // but their names.
    auto font = std::make_shared<Font>(Font::Default()->OwnFace(false), Font::Default()->OwnFace(true));
    font->SetName(std::move(name));
    return font;
  }
};

TEST_F(DevtoolsTest, ImagesAreFoundReplacedAndReported) {
  SceneObject& panel =
      Show(R"({"name": "panel", "components": [{"type": "FindAssets", "sprites": ["new/PublicA.png"]}],
      "children": [{"name": "a", "components": [{"type": "Image", "sprite": "PublicA.png"}]},
                   {"name": "b", "components": [{"type": "Image", "sprite": "PublicB.png"}]},
                   {"name": "plain", "active": false, "components": [{"type": "Image"}], "children": [
                      {"name": "logo", "components": [{"type": "Image", "sprite": "ui_img_hsnl.png"}]}]}]})");
  panel.Send("FindAsset");
  // The count includes the inactive "plain" and the "logo" beneath it: a, b, plain and logo make
  // 4.
  EXPECT_THAT(Log(), HasSubstr("GetComponentsInChildren = 4, type = Image\ncompare success :: count = 1\n"));
  panel.Send("ReplcaceSprite");
  // Nothing took the errors after FindAsset, so both operations are in here. PublicB has no
  // namesake among the component's sprites and is reported as missing, while "new/PublicA" counts
  // as the replacement for PublicA.
  EXPECT_EQ(TakeErrors(), "find => panel/plain/logo\nnot find PublicB\nfind => panel/a\nfind => panel/b\n");
  EXPECT_EQ(Report("msyh_text_in_ZorEviv.txt"), "panel/plain/logo\npanel/a\npanel/b\n");
  EXPECT_TRUE(Child(panel, "a").Owner().RequireComponent<Image>().GetSprite() ==
              panel.RequireComponent<FindAssets>().sprites[0]);
}

TEST_F(DevtoolsTest, TextsAreFoundAndTheirFontsAndWordsReplaced) {
  SceneObject& root = Spawn(R"({"name": "root", "components": [{"type": "FindAssets"}], "children": [
      {"name": "bold", "components": [{"type": "Text", "bold": true, "text": "Marelune, Marelune"}]},
      {"name": "thin", "components": [{"type": "Text", "text": "to Dornhal"}]}]})");
  const std::vector<Text*> texts = root.GetComponentsInChildren<Text>();
  // All texts start with the same font, so later matches depend on the replacements made in
  // between; the steps below cannot be reordered.
  for (Text* text : texts) text->SetFont(FontNamed("Arial"));
  auto matches = [&](const char* predicate) {
    root.Send(predicate);
    return ReplaceAll(TakeErrors(), "find => ", "");
  };

  // Without a replacement font the text is only reported and stays bold; the second call, with
  // rpfont set, changes it.
  EXPECT_EQ(matches("ReplaceFont"), "root/bold\n");
  EXPECT_TRUE(texts[0]->Bold());
  root.RequireComponent<FindAssets>().rpfont = FontNamed("ZorEviv");
  EXPECT_EQ(matches("ReplaceFont"), "root/bold\n");
  EXPECT_FALSE(texts[0]->Bold());
  EXPECT_EQ(matches("ReplaceFont2"), "root/thin\n");
  EXPECT_EQ(matches("ReplaceText"), "root/bold\n");
  EXPECT_EQ(matches("TextCompare"), "root/thin\n");
  EXPECT_EQ(matches("FindUseFontText"), "root/bold\nroot/thin\n");
  // The words of the matching texts are joined with nothing between them, and the first shows that
  // both occurrences in one text were replaced.
  EXPECT_EQ(Report("collect_font_ZorEviv.txt"), "Sunvale, Sunvaleto Dornhal");
}

TEST_F(DevtoolsTest, TheTestContextFreezesAndAnimatesItsModel) {
  SceneObject& model = Spawn(R"({"components": [{"type": "TestContext", "bingdong3d": "ice.material.json"},
      {"type": "SkinnedMeshRenderer"}, {"type": "Animator", "states": [{"name": "Idle"}, {"name": "guangzhu2"}]}]})");
  auto& renderer = model.RequireComponent<SkinnedMeshRenderer>();
  const Handle<Material> first = renderer.SharedMaterial();
  // The material is asked for twice and must be added once, behind the renderer's own.
  for (const char* operation : {"SkinMeshMaterialAdd", "SkinMeshMaterialAdd", "PlayAnimation"})
    model.Send(operation);
  ASSERT_EQ(renderer.SharedMaterials().size(), 2u);
  EXPECT_TRUE(renderer.SharedMaterial() == first);
  EXPECT_EQ(renderer.SharedMaterials()[1]->Name(), "ice");
  EXPECT_EQ(model.RequireComponent<Animator>().CurrentState(), "guangzhu2");
}

TEST_F(DevtoolsTest, TheMarkerShowsInTheGizmoPassAlone) {
  SetScreen({200, 200});
  SceneObject& scene = Spawn(R"({"components": [{"type": "Camera", "orthographicSize": 0.5}],
      "children": [{"position": [0, 0, 5], "components": [{"type": "DrawGizmos"}]}]})");
  // A unit is 200 pixels, so the sphere's rim is 30 from the middle.
  auto rightmostGreen = [](const Picture& picture) {
    // Stays 0 when no pixel qualifies, so 0 stands for "no sphere". Asking for no red keeps white
    // or grey pixels from counting as green.
    int found = 0;
    for (int x = 0; x < 200; ++x) {
      if (picture.At(x, 102).g > 128 && picture.At(x, 102).r == 0) found = x;
    }
    return found;
  };
  EXPECT_EQ(rightmostGreen(CaptureScreen()), 0);
  // The middle is at 100, and two rows off centre the half-width is sqrt(900 - 4), about 29.9,
  // hence 130 with one pixel of tolerance.
  EXPECT_NEAR(rightmostGreen(CaptureWithGizmos(scene.RequireComponent<Camera>())), 130, 1);
}

}  // namespace
}  // namespace fenmo
