/*
 * Plays named states on a fish and checks their effect on materials, child effects, colliders and
 * speed, with a sprite, a skinned mesh and a baked GPU animation as back-ends. Calls on the Lua
 * global fish go through the controller, while look addresses the back-end directly. Frames last
 * 0.02 seconds, so five of them are half of the 0.2 second fades used here.
 */
#include "engine/physics/raycast.h"
#include "fish/fish_animator.h"
#include "fish/gpu_animation.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "support/program.h"

namespace fenmo {
namespace {

class StatesTest : public SandboxTest {
 protected:
  void SetUp() override {
    for (std::string name : {"skin", "ice", "gold"})
      PutAppFile("Builtin/" + name + ".material.json", R"({"shader": "Default"})");
    // For an Animator fish this event at 0.1 seconds ends Hit; the baked fish relies on the
    // transition rule below.
    PutAppFile("Builtin/hit.anim.json", R"({"events": [{"time": 0.1, "call": "OnAnimationEnd"}]})");

    // Two frames for each clip: a unit square goes from x = 0 to 4 while idle, and from -2 to -4 when hit.
    PutAppFile("Builtin/Shaders/Fish/Baked.glsl",
               ReadFile(SourcePath("sample/assets/Shaders/Fish/Baked.glsl")));
    PutAppFile(
        "Builtin/baked.material.json",
        R"({"shader": "Fish/Baked", "properties": {"_Color": "#0000ff", "_MinPos": [-5, -5, 0], "_MaxPos": [5, 5, 0]}})");
    PutAppFile("Builtin/idle.baked.json",
               R"({"animName": "Idle", "animLen": 0.8, "lenUv": 0.5, "wrapMode": "Loop"})");
    PutAppFile("Builtin/hit.baked.json",
               R"({"animName": "Hit", "animLen": 0.19, "startUv": 0.5, "lenUv": 0.5})");
    PutAppFile("Builtin/bite.baked.json", R"({"animName": "attack2", "animLen": 1})");
    PutAppFile("Builtin/rules.transitions.json",
               R"({"transitions": [{"animName": "Hit", "toName": "Idle"}]})");
    // Comes last, so that the files above are in place when the engine starts.
    StartEngine();
  }

  // The globals `fish` and `look` are its handle and its back-end.
  SceneObject& Fish(std::string_view components) {
    // The caller's components are pasted in after a comma, so there must be at least one.
    SceneObject& fish = Spawn(R"({"name": "fish", "components": [
        {"type": "FishController", "controller": "."},
        {"type": "FishPropertyData", "properties": [
          {"name": "Idle", "mat": "skin", "effect": "Bubbles"},
          {"name": "Hit", "mat": "gold", "length": 0.5},
          {"name": "attack"},
          {"name": "Die", "collision": false, "speed": 2, "length": 2.5, "effect": "Coins", "hideffect": "Crown"}]},
        {"type": "Animator", "states": [{"name": "Idle"}, {"name": "Hit", "clip": "hit"}, {"name": "Die"}]}, )" +
                              std::string(components) + R"(],
      "children": [{"name": "Bubbles"}, {"name": "Crown"}, {"name": "Coins", "active": false},
                   {"name": "Body", "tag": "Fish", "components": [{"type": "BoxCollider2D"}]}]})");
    Lua("fish = Engine.SceneObject.Find('fish'):GetComponent('FishController') look = fish.controller");
    return fish;
  }

  static std::string Shown(SceneObject& fish) {
    std::string names;
    for (const SceneObject* part : fish.Tree(Inactive::Skip)) names += part->Name() + " ";
    // The origin lies inside Body's collider, so this point test tells whether the fish can be
    // hit.
    return names + (OverlapPoint({0, 0}) ? "solid" : "ghost");
  }

  static std::string Materials(SceneObject& fish) {
    std::string names;
    // Reads the shared materials, so that looking creates no copies. A name ending in (Instance)
    // marks a copy belonging to this fish.
    for (const auto& material : fish.RequireComponent<Renderer>().SharedMaterials())
      names += material->Name() + ";";
    return names;
  }
};

TEST_F(StatesTest, StatesSwitchCollidersEffectsAndSpriteMaterials) {
  SceneObject& fish = Fish(R"({"type": "SpriteRenderer"}, {"type": "FishAnimator"})");
  // An unknown state returns -1 and leaves Idle playing; a known one returns the length from its
  // properties.
  EXPECT_EQ(
      Lua("return fish:Play('Dance'), fish:IsPlaying('Idle'), fish:Play('Hit'), fish:IsPlaying('Idle')"),
      "-1, true, 0.5, false");
  Lua("look:Pause(true)");
  // 0.2 seconds would carry the clip past its event at 0.1, so gold shows that the pause holds it
  // back.
  RunFrames(10);
  EXPECT_EQ(Materials(fish), "gold;");
  Lua("look:Pause(false) look:FadeToColor(Engine.Color(1, 0, 0), Engine.Color(1, 1, 1), 0.2)");
  // 0.1 seconds reach the event, which brings back the skin of Idle, and the middle of the fade,
  // where a quadratic ease-out stands at 0.75.
  RunFrames(5);
  EXPECT_EQ(Materials(fish), "skin;");
  EXPECT_FLOAT_EQ(fish.RequireComponent<SpriteRenderer>().color.g, 0.75f);
  EXPECT_EQ(Shown(fish), "fish Bubbles Crown Body solid");

  EXPECT_EQ(Lua("return fish:Play('Die'), fish.enableCollider, fish:GetComponent('Animator').speed"),
            "2.5, false, 2");
  // Die shows Coins, hides Crown through hideffect and ends the Bubbles of Idle. Body stays active
  // and loses only its collider.
  EXPECT_EQ(Shown(fish), "fish Coins Body ghost");
  fish.SetActive(false);
  fish.SetActive(true);
  Lua("fish:Play('Idle') look:AdditiveMat('ice', Engine.Load)");
  // Idle restores Bubbles and the collider, but Crown stays hidden after Die.
  EXPECT_EQ(Shown(fish), "fish Bubbles Body solid");
  EXPECT_THAT(Log(), HasSubstr("AdditiveMat renderer Is null"));
}

TEST_F(StatesTest, AMeshFishLayersSwapsAndColoursItsOwnMaterials) {
  SceneObject& fish =
      Fish(R"({"type": "SkinnedMeshRenderer", "materials": ["skin"]}, {"type": "FishAnimator"})");
  Lua("asked = 0 function Get(key) asked = asked + 1 return Engine.Load(key) end white, red = "
      "Engine.Color(1, 1, 1), Engine.Color(1, 0, 0)");
  struct Step {
    const char *script, *materials, *logged;
  };
  // The steps build on one another, so their order matters. A replacement changes the first
  // material and keeps the additive one behind it. Setting white leaves the shared materials in
  // place, whereas red gives the fish instances of both.
  for (const Step& step : {
           Step{"look:ResetToSrcMat() look:SetColor(white)", "skin;", "ResetToSrcMat shareSrcMat Is null"},
           Step{"look:RemoveAdditiveMat('ice')", "skin;", "RemoveAdditiveMat mat not exist key = ice"},
           Step{"look:AdditiveMat('ice', Get) assert(not look:AdditiveMat('ice', Get))", "skin;ice;",
                "AdditiveMat alread has mat ice"},
           Step{"look:ReplaceMat('gold', Get) look:ReplaceMat('gold', Get)", "gold;ice;", ""},
           Step{"look:ResetToSrcMat() look:SetColor(red)", "skin (Instance);ice (Instance);", ""},
           Step{"look:RemoveAdditiveMat('ice') look:RemoveAdditiveMat('ice')", "skin (Instance);",
                "RemoveAdditiveMat not find mat key = ice"},
           Step{"look:ReplaceMat('gold', Get) look:FadeToColor(red, white, 0.2)", "gold (Instance);",
                "instace mat not match!"},
       }) {
    Lua(step.script);
    EXPECT_EQ(Materials(fish), step.materials) << step.script;
    EXPECT_THAT(Log(), HasSubstr(step.logged));
  }
  RunFrames(5);
  // Two loads, one for ice and one for gold, although gold is requested three times: a key is
  // loaded once and then reused. The skin asset keeps its green of 1, because the red went to an
  // instance.
  EXPECT_EQ(Lua("return asked, look:GetRenderer().sharedMaterial.color.g, Engine.Load('skin').color.g"),
            "2, 0.75, 1");
}

TEST_F(StatesTest, ABakedFishAnimatesPausesAndChainsItsClips) {
  SetScreen({100, 100});  // Ten pixels to the unit.
  Spawn(R"({"position": [0, 0, -10], "components": [{"type": "Camera"}]})");
  // Moves the clock on before the fish exists: a clip timed from the engine's start instead of its
  // own would be 0.14 seconds ahead.
  RunFrames(7);
  SceneObject& fish = Fish(R"({"type": "MeshRenderer", "materials": ["baked"]}, {"type": "GpuAnimation"},
    {"type": "GpuMapAnimator", "playAutomatically": true, "currentAnimation": "idle", "animations": ["idle", null, "hit", "bite"], "animController": "rules"})");
  auto& renderer = fish.RequireComponent<MeshRenderer>();
  renderer.mesh = Mesh::MakePlaceholder();
  auto map = std::make_shared<Texture>(4, 4);
  int row = 0;
  for (float x : {0, 4, -2, -4}) {
    for (int vertex = 0; vertex < 4; ++vertex) {
      // A column is a vertex and a row is a frame. Positions from -5 to 5 are stored as 0 to 1,
      // matching _MinPos and _MaxPos: a centre at x = 4 becomes (4 + 5) / 10 = 0.9.
      Vector3 corner =
          (renderer.mesh->GetGeometry().vertices[vertex].position + Vector3(x + 5, 5, 0)) / 10.0f;
      map->SetPixel(vertex, row, {corner.x, corner.y, 0});
    }
    ++row;
  }
  renderer.SharedMaterial()->SetTexture("_AnimMap", map);
  auto xAfter = [](int frames, std::string_view color = "#0000ff") {
    RunFrames(frames);
    // Turns pixels back into units: a centre at pixel 70 is 70 / 10 - 5 = 2. Rounding absorbs the
    // unevenness of the edges.
    return std::lround(BoundsOfPixels(CaptureScreen(), IsColor(color)).Center().x / 10 - 5);
  };

  EXPECT_EQ(xAfter(0), 0);
  // Two baked frames over 0.8 seconds last 0.4 each, so 0.2 seconds is half way from 0 to 4.
  EXPECT_EQ(xAfter(10), 2);
  Lua("look:Pause(true)");
  EXPECT_EQ(xAfter(10), 2);
  Lua("look:Pause(false) fish:Play('Idle') fish:Speed(0)");
  // The pause froze the picture but not the clock: 0.2 + 0.2 seconds have passed, which is the
  // second baked frame.
  EXPECT_EQ(xAfter(0), 4) << "the clip neither restarts nor stops";
  // 0.4 + 0.5 = 0.9 seconds wrap round to 0.1, a quarter of the way from 0 to 4.
  EXPECT_EQ(xAfter(25), 1);

  EXPECT_EQ(Lua("return fish:Play('Hit'), look:GetAnimatorType() == FishBehaviour.AnimatorType.GpuAnimator"),
            "0.5, true");
  EXPECT_EQ(xAfter(0), -2);
  // The 0.19 seconds are over and the last position still shows; the next frame starts Idle at 0,
  // as the transition rule says.
  EXPECT_EQ(xAfter(10), -4);
  EXPECT_EQ(xAfter(1), 0);
  Lua("look:FadeToColor(Engine.Color(1, 0, 0), Engine.Color(0, 1, 0), 0.2)");
  // This fade is linear: half red and half green on top of the material's blue make #8080ff.
  EXPECT_EQ(xAfter(5, "#8080ff"), 1);
  EXPECT_EQ(xAfter(10, "#00ffff"), 3);

  auto& adapter = fish.RequireComponent<GpuAnimation>();
  adapter.StopPlaying("Idle");
  // Stopping leaves the picture where it was.
  EXPECT_EQ(xAfter(0, "#00ffff"), 3);
  adapter.ResetAnimation();
  // Back at the first baked frame and at rest. A running clip would reach x = 0.6 in three frames,
  // which rounds to 1.
  EXPECT_EQ(xAfter(3, "#00ffff"), 0);
  // No clip is called attack; the bite clip, named attack2, plays for that state.
  EXPECT_EQ(Lua("fish:Play('attack') return fish:IsPlaying('attack2')"), "true");

  // The new material shares the shader but has no _AnimMap of its own, so the replacement must
  // carry the map over or the fish would lose its baked positions.
  Lua("look:ReplaceMat('frozen', function() return "
      "Engine.Material.New(look:GetRenderer().sharedMaterial.shader) end)");
  EXPECT_EQ(renderer.SharedMaterial()->GetTexture("_AnimMap"), map.get());
}

}  // namespace
}  // namespace fenmo
