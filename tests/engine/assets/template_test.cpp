#include "engine/assets/template.h"

#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

struct Turret : Component {
  struct Barrel {
    Handle<Transform> muzzle;
    Color tint;

    void DeclareFields(Fields& field) {
      field("muzzle", muzzle);
      field("tint", tint);
    }
  };

  std::vector<Barrel> barrels;
  Handle<SceneObject> bullet;
  Handle<TextAsset> manual;
  Handle<Turret> twin;

  void DeclareFields(Fields& field) override {
    field("barrels", barrels);
    field("bullet", bullet);
    field("manual", manual);
    field("twin", twin);
  }
};

class TemplateTest : public SandboxTest {
 protected:
  void SetUp() override { RegisterComponents<Turret>(); }
};

TEST_F(TemplateTest, ACopysReferencesIntoItsOwnTreePointIntoTheCopy) {
  PutAppFile("Builtin/Guns/manual.txt", "aim");
  PutAppFile("Builtin/Shots/Bullet.template.json", "{}");
  PutAppFile("Builtin/Guns/Gun.template.json", R"({
    "layer": "UI", "scale": [2, 2],
    "components": [{"type": "Turret", "enabled": false, "barrels": [{"muzzle": "base/tip", "tint": "#ff000000"}],
                    "bullet": {"template": "Shots/Bullet"}, "manual": "manual", "twin": "base"}],
    "children": [{"name": "base", "components": [{"type": "Turret", "twin": "/"}], "children": [{"name": "tip"}]}]
  })");
  StartEngine();
  Handle<SceneObject> original = RootOf(FindAsset<Template>("guns/gun"));
  SceneObject& copy = Instantiate(Instantiate(*original));

  auto& turret = copy.RequireComponent<Turret>();
  EXPECT_EQ(turret.barrels.at(0).muzzle, copy.GetTransform().Find("base/tip"));
  EXPECT_EQ(turret.barrels[0].tint, (Color{1, 0, 0, 0}));
  EXPECT_EQ(turret.barrels[0].muzzle->Owner().Layer(), copy.Layer());
  EXPECT_EQ(turret.twin->twin, &turret);
  EXPECT_EQ(turret.manual->Text(), "aim");
  EXPECT_FALSE(turret.Enabled());
  EXPECT_EQ(copy.GetTransform().LocalScale(), Vector3(2, 2, 1));
  EXPECT_EQ(copy.Name(), "Gun");
  EXPECT_FALSE(original->ActiveInHierarchy());

  original = nullptr;
  Bundle::ReleaseUnusedAssets();
  EXPECT_EQ(turret.bullet->Name(), "Bullet");
}

TEST_F(TemplateTest, AFaultNamesTheFileThePlaceAndTheCause) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"components": [{"type": "Torret"}]}]})",
       "children[0].components[0].type: unknown component \"Torret\""},
      {R"({"components": [{"type": "Turret", "barrel": []}]})",
       "components[0].barrel: no such field (there are: barrels, "},
      {R"({"components": [{"type": "Turret", "twin": "gone"}]})",
       "components[0].twin: there is no object \"gone\""},
      {R"({"components": [{"type": "Turret", "manual": "gone"}]})",
       "components[0].manual: there is no TextAsset \"gone\""},
      {R"({"components": [{"type": "Turret", "bullet": {"template": "Bad"}}]})",
       "components[0].bullet.template: \"Bad\" could not be loaded"},
      {R"({"position": [1]})", "position: expected 3 numbers, found 1"},
      {R"({"layer": "Sky"})", "layer: no such layer"},
      {"{", "parse error at line 1"},
  };
  PutAppFile("Builtin/Bad.template.json", "");
  StartEngine();
  for (auto [json, expected] : cases) {
    PutAppFile("Builtin/Bad.template.json", json);
    EXPECT_FALSE(FindAsset<Template>("Bad"));
    EXPECT_THAT(TakeErrors(), HasSubstr(std::string("Bad.template.json: ") + expected));
  }
}

TEST_F(TemplateTest, ASceneWaitsForItsActivationAndSparesWhatIsKept) {
  PutAppFile("Builtin/settings.json", R"({"scenes": ["Start", "Reef"]})");
  PutAppFile("Builtin/Scenes/Reef.scene.json", R"({"children": [{"name": "coral"}]})");
  StartHost(R"(
    function OnLevelWasLoaded(index) loaded = index end
    function Main()
      old, kept = Engine.SceneObject.New('old'), Engine.SceneObject.New('kept')
      kept:KeepAcrossScenes()
      load = Engine.LoadScene('Reef')
      load.allowActivation = false
    end)");
  RunFrames(5);
  EXPECT_EQ(
      Lua("return load.progress < 1, load.isDone, Engine.IsLive(old), Engine.SceneObject.Find('coral')"),
      "true, false, true, nil");

  Lua("load.allowActivation = true");
  RunFrames();
  EXPECT_EQ(Lua("return loaded, load.isDone, Util.SceneName(), Engine.IsLive(old), Engine.IsLive(kept), "
                "Engine.SceneObject.Find('coral').name"),
            "1, true, Reef, false, true, coral");

  Handle<SceneLoad> missing = LoadScene("Abyss");
  RunFrames(2);
  EXPECT_TRUE(missing->IsDone());
  EXPECT_EQ(ActiveSceneName(), "Reef");
  EXPECT_THAT(TakeErrors(), HasSubstr("Abyss.scene.json"));
}

}  // namespace
}  // namespace fenmo
