/*
 * Checks picking by mouse or finger, object lookups, and conversions between an orthographic and a
 * perspective camera. Start builds the same scene for each test and leaves the Lua globals
 * `scene`, `flat` and `deep`, with Text to print a vector. The tests call it themselves, so that
 * one of them can choose the platform first.
 */
#include "support/fixture.h"
#include "support/gestures.h"

namespace fenmo {
namespace {

// 100 pixels to the unit for the flat camera, and for the deep one at a distance of 5.
class PickingTest : public SandboxTest {
 protected:
  void Start() {
    StartEngine();
    // The odd width puts the centre at 500.5, so a point at x = 3 appears at 800.5.
    SetScreen({1001, 1000});
    Spawn(R"({"name": "Scene", "children": [
      {"name": "Flat", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Deep", "components": [{"type": "Camera", "orthographic": false, "fieldOfView": 90}]},
      {"name": "Glass", "position": [2, 0, 5], "components": [{"type": "BoxCollider"}]},
      {"name": "Whale", "layer": "3D", "position": [8, 0, 21], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
      {"name": "fish7", "position": [2, 0], "components": [{"type": "FishController"}],
       "children": [{"name": "Tail", "position": [1, 0], "components": [{"type": "BoxCollider2D"}]}]}]})");
    // Adding 1e-4 keeps a tiny negative number from printing as -0.00.
    Lua(R"(
      scene = Engine.SceneObject.Find("Scene")
      flat, deep = Util.Child(scene, "Flat"):GetComponent("Camera"), Util.Child(scene, "Deep"):GetComponent("Camera")
      function Text(v) return ("%.2f %.2f %.2f"):format(v.x + 1e-4, v.y + 1e-4, v.z + 1e-4) end)");
  }
};

TEST_F(PickingTest, TheMousePicksAFishByAnyOfItsParts) {
  Start();
  EXPECT_EQ(Lua("return Util.IsPointerOverUIObject()"), "true") << "there is no event system yet";
  MoveMouse({800.5f, 520});
  EXPECT_EQ(Lua("return Util.GetColliderName(), Util.IsPointerOverUIObject()"), "fish7, false");
  EXPECT_EQ(Lua("return Text(Util.ScreenPointToWorldPointInRectangle(scene.transform, flat))"),
            "3.00 0.20 0.00");
  // This is over the fish's own position, but only its Tail has a collider.
  MoveMouse({700, 500});
  EXPECT_EQ(Lua("return Util.GetColliderName()"), "0");

  // Any other object in front names nothing, and behind it changes nothing.
  Spawn(R"({"name": "Weed", "position": [3, 0, -1], "components": [{"type": "BoxCollider2D"}]})");
  MoveMouse({800.5f, 520});
  EXPECT_EQ(Lua("return Util.GetColliderName()"), "0");
  Lua("Engine.SceneObject.Find('Weed').transform.position = Engine.Vector3(3, 0, 1)");
  EXPECT_EQ(Lua("return Util.GetColliderName()"), "fish7");
}

TEST_F(PickingTest, OnAPhoneOnlyAFingerThatIsDownPicks) {
  platform.kind = PlatformKind::Android;
  Start();
  PressAt({800, 500});
  EXPECT_EQ(Lua("return Util.GetColliderName()"), "fish7");
  ReleaseMouse();
  RunFrames();
  EXPECT_EQ(Lua("return Util.GetColliderName(), Util.IsPointerOverUIObject()"), "0, false");
}

TEST_F(PickingTest, LookupsAndGeometry) {
  Start();
  Lua("V = Engine.Vector3 fish = Util.Child(scene.transform, 'fish7').transform");
  // The ray for (2, 0) leaves the deep camera along (2, 0, 5). It passes through Glass, which is
  // not in the 3D layer, and meets Whale's front at z = 20, where x is 8. Pos2DTo3D keeps the
  // depth of 10 from the flat camera, so x becomes 2 * 10 / 5 = 4. Angle2D gives 45 degrees as 45
  // - 360 = -315.
  const std::pair<const char*, const char*> cases[] = {
      {"Util.Peer(flat.transform, 'fish7/Tail').name, Util.Peer(scene, 'Scene'), Util.Child(scene, 'Tail')",
       "Tail, nil, nil"},
      {"Util.Check2DHit3D(V(2, 0, 0), flat, deep).transform.name", "Whale"},
      {"Text(Util.Check2DHit3D(V(2, 0, 0), flat, deep).point), Util.Check2DHit3D(V(0, 3, 0), flat, "
       "deep).collider",
       "8.00 0.00 20.00, nil"},
      {"Text(Util.Pos2DTo3D(flat, deep, V(2, 1, 0)))", "4.00 2.00 10.00"},
      {"Text(Util.Pos3DTo2D(flat, V(2, 1, 0)))", "200.50 100.00 10.00"},
      {"Text(V(Util.Angle2D(V(0, 0, 5), V(1, 1, -3)), Util.Angle2D(V(), V(0, -1)), Util.Angle2D(V(), V())))",
       "-315.00 -90.00 0.00"},
      {"Text(Util.GetHeiDongPoin(V(1, 1, 0), V(1, 3, 4), 90))", "2.00 0.00 4.00"},
      {"Text(Util.PointToOutScreen(flat, fish, 49.5, 0, false))", "5.50 0.00 0.00"},
      {"Text(Util.PointToOutScreen(flat, fish, 49.5, 1, false))", "-5.50 0.00 0.00"},
      {"Text(Util.PointToOutScreen(flat, Util.Peer(fish, 'Whale').transform, 50, 0, false))",
       "8.50 0.00 21.00"},
  };
  // For the fish, PointToOutScreen starts at the screen's edge, 5.005, and adds 49.5 pixels,
  // 0.495, which makes 5.5. Whale at x = 8 is already past the edge, so its 50 pixels count from
  // there.
  for (auto [expression, expected] : cases)
    EXPECT_EQ(Lua(std::string("return ") + expression), expected) << expression;

  EXPECT_EQ(Lua("Util.SetRectTransformHeight(scene, 120) return scene.transform.sizeDelta.x, "
                "scene.transform.sizeDelta.y"),
            "100, 120");
  // The children are still counted until the next frame has run.
  EXPECT_EQ(Lua("Util.ClearChild(nil) Util.ClearChild(scene.transform) return scene.transform.childCount"),
            "5");
  RunFrames();
  EXPECT_EQ(Lua("return scene.transform.childCount"), "0");
}

}  // namespace
}  // namespace fenmo
