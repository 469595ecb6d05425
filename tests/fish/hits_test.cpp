/*
 * Checks which objects bullets, attack zones and lasers report as fish, and how a laser draws its
 * beam. SetUp writes shader, texture and material, starts the engine and then defines Lua helpers.
 * Listeners append to the global heard, which the tests read back as a string such as "a;b;".
 * Overlaps are reported while frames run, whereas CheckRaycast reports before it returns.
 */
#include "engine/render/particle_system.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "support/program.h"

namespace fenmo {
namespace {

class HitsTest : public SandboxTest {
 protected:
  void SetUp() override {
    PutAppFile("Builtin/Shaders/Fish/Laser.glsl",
               ReadFile(SourcePath("sample/assets/Shaders/Fish/Laser.glsl")));
    PutAppFile("Builtin/stripes.png", PngOf({"rrrrgggg"}));
    PutAppFile("Builtin/beam.material.json",
               R"({"shader": "Fish/Laser", "properties": {"_MainTex": "stripes", "_Flow": [0, 0]}})");
    StartEngine();
    Lua(R"(
      V, heard = Engine.Vector3, ""
      function Hear(name) heard = heard .. name .. ";" end
      function Get(path, class) return Engine.SceneObject.Find(path):GetComponent(class) end)");
  }

  SceneObject& Fish(std::string_view name, float x, std::string_view root = R"({"type": "FishController"})",
                    std::string_view tag = "Fish") {
    // Components sit on the root, tag and collider on its child Body, so a hit on Body has to be
    // traced up to the root's name. Doubled braces are literal ones to fmt.
    return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": [{}],
      "children": [{{"name": "Body", "tag": "{}", "components": [{{"type": "BoxCollider2D"}}]}}]}})",
                             name, x, root, tag));
  }

  // Carries a new bullet along the x axis, a unit a frame, and tells what was heard.
  std::string Shoot(std::string_view attach) {
    Handle<SceneObject> bullet = Spawn(R"({"name": "Bullet", "components": [
      {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}, {"type": "BulletCollider"}]})");
    Lua(fmt::format("heard, bullet = '', Get('Bullet', 'BulletCollider') bullet:AttachColliderListener({})",
                    attach));
    // The handle turns false once a listener destroys the bullet, which ends the flight early.
    for (int x = 0; x < 10 && bullet; ++x, RunFrames()) bullet->GetTransform().SetPosition(Vector3(x, 0, 0));
    if (bullet) DestroyImmediate(*bullet);
    return Lua("return heard");
  }
};

TEST_F(HitsTest, ABulletReportsFishByTheirNames) {
  // This one has a controller but not the tag, and decoy has the tag but no controller; neither
  // may be reported.
  Fish("untagged", 1, R"({"type": "FishController"})", "Rock");
  Fish("decoy", 2, "");
  Fish("a", 4);
  Fish("b", 6);
  Fish("c", 8);
  // false asks for a single report, true for one from each fish on the way.
  EXPECT_EQ(Shoot("Hear, false"), "a;");
  EXPECT_EQ(Shoot("Hear, true"), "a;b;c;");
  // The listener attaches another one while it is being called. Meeting a only triggers that, and
  // the new listener then hears b, so ending the first registration must not remove the second.
  EXPECT_EQ(Shoot("function() bullet:AttachColliderListener(Hear, false) end, false"), "b;");
  EXPECT_EQ(Shoot("function(name) Hear(name) Engine.DestroyImmediate(bullet.sceneObject) end, true"), "a;");
  Lua("Get('a', 'FishController'):EnableCollider(false)");
  // a no longer collides, and the listener destroys b and c in the middle of their own reports.
  EXPECT_EQ(
      Shoot("function(name) Hear(name) Engine.DestroyImmediate(Engine.SceneObject.Find(name)) end, true"),
      "b;c;");
  // b and c are gone, and a is still without its collider.
  EXPECT_EQ(Shoot("Hear, true"), "");
}

TEST_F(HitsTest, AnAttackReportsOtherFishOnly) {
  SceneObject& shark = Fish("shark", 0);
  Fish("prey", 0.5f);
  // The jaws sit on their own shark, whose Body they touch as well as prey's, yet the listener
  // must not hear of the shark.
  Spawn(
      R"({"name": "Jaws", "tag": "Fish", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "FishAttackCollider"}]})",
      &shark.GetTransform());
  Lua("jaws = Get('Jaws', 'FishAttackCollider') jaws:AddAttackListener(Hear) jaws:EnableAttack(false)");
  RunFrames();
  // prey already overlaps by now. Enabling reports nothing by itself; the following frames do, and
  // only once.
  EXPECT_EQ(Lua("jaws:EnableAttack(true) return heard"), "");
  RunFrames(2);
  EXPECT_EQ(Lua("return heard"), "prey;");
  EXPECT_THAT(Log(), HasSubstr("collider success shark, collider prey\ncollider fishprey\n"));

  // A turn of 90 degrees about y points the z axis along +x, so a ray of length 2 from x = -1
  // reaches the shark at 0.
  Spawn(
      R"({"position": [-1, 0], "rotation": [0, 90, 0], "components": [{"type": "FishRaycast", "distance": 2}]})");
  RunFrames();
  EXPECT_FALSE(shark.ActiveSelf());
}

TEST_F(HitsTest, ALaserDrawsItsBeamUpToWhatItReports) {
  SetScreen({100, 100});  // Ten pixels to the unit.
  Spawn(R"({"position": [0, 0, -10], "components": [{"type": "Camera"}]})");
  Spawn(R"({"name": "Laser", "components": [{"type": "LineRenderer", "materials": ["beam"], "enabled": false},
      {"type": "LaserBulletRaycast", "HitEffect": "Sparks"}],
    "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnEnable": false, "rate": 0}]}]})");
  auto& sparks = SceneObject::Find("Sparks")->RequireComponent<ParticleSystem>();
  SceneObject& fish = Fish("nautilus", 3.5f);
  RunFrames();
  Lua("laser = Get('Laser', 'LaserBulletRaycast') laser:AttachColliderListener(Hear, false)");
  // heard stands after the call in the return list, so it is read once the listener has run.
  auto fire = [] { return Lua("heard = '' return laser:CheckRaycast(V(-4, 0, 1), V(2, 0, 5), 8), heard"); };

  EXPECT_EQ(fire(), "true, nautilus;");
  EXPECT_THAT(Log(), HasSubstr("原始方向 = (2.00, 0.00, 5.00), 修正为2D平面方向 = (1.00, 0.00, 0.00)"));
  // The fish's box begins at 3.5 - 0.5 = 3. The depth of 1 is that of the start point, because z
  // is dropped from the direction.
  EXPECT_THAT(sparks.GetTransform().Position(), IsNear(Vector3(3, 0, 1)));
  EXPECT_THAT(sparks.GetTransform().Forward(), IsNear(Vector3(-1, 0, 0)));
  EXPECT_TRUE(sparks.IsPlaying());
  Picture picture = CaptureScreen();
  // A pixel is (x + 5) * 10, so the beam from -4 to 3 covers 10 to 80. Each unit begins with its
  // red half: +2 falls into red, +7 into green.
  for (int x = 10; x < 80; x += 10) {
    EXPECT_THAT(picture.At(x + 2, 50), IsColor("#ff0000")) << "the stripes repeat once a unit";
    EXPECT_THAT(picture.At(x + 7, 50), IsColor("#00ff00"));
  }
  EXPECT_THAT(picture.At(82, 50), IsColor("#000000"));

  DestroyImmediate(fish);
  SceneObject& thing = Spawn(R"({"components": [{"type": "BoxCollider2D"}]})");
  // This object has no FishController, and its own name decides. A number is passed on with its
  // blanks and sign, and so is a name containing "fish" in lower case. 4294967296 is 2^32, one
  // more than 32 bits can hold. The ray hits in all four cases, reported or not.
  for (auto [name, expected] : {std::pair{" +123 ", "true,  +123 ;"},
                                {"Starfish", "true, Starfish;"},
                                {"FISH", "true, "},
                                {"4294967296", "true, "}}) {
    thing.SetName(name);
    // The laser's listener was attached once with false and is still heard on later shots, unlike
    // a bullet's.
    EXPECT_EQ(fire(), expected);
  }
  DestroyImmediate(thing);
  EXPECT_EQ(fire(), "false, ");
  EXPECT_FALSE(sparks.IsPlaying());
  // With nothing in the way the beam runs its full 8 units to x = 4, which is pixel 90.
  EXPECT_THAT(CaptureScreen().At(82, 50), IsColor("#ff0000"));
  Lua("laser:DisableLaser()");
  EXPECT_THAT(CaptureScreen().At(82, 50), IsColor("#000000"));
}

}  // namespace
}  // namespace fenmo
