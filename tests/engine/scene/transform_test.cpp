/*
 * Places transforms in small trees and checks the resulting rotations, positions, rectangle
 * corners and lookups against values worked out by hand. Most cases change a parent after its
 * child is set up, because what the child keeps and what it recomputes is the point of interest.
 * The last case drives the same tree from Lua, where a bad hierarchy must end in an error.
 */
#include "support/fixture.h"

namespace fenmo {
namespace {

using TransformTest = EngineTest;

Transform& Make(const char* name, Transform* parent = nullptr) {
  return SceneObject::Create(name, parent).GetTransform();
}

TEST_F(TransformTest, EulerAnglesTurnAboutZThenXThenY) {
  // About Z, +X goes to +Y; about X, +Y to +Z; about Y, +Z to +X.
  EXPECT_THAT(FromEuler({90, 0, 90}) * Vector3(1, 0, 0), IsNear(Vector3(0, 0, 1)));
  EXPECT_THAT(FromEuler({90, 90, 0}) * Vector3(0, 1, 0), IsNear(Vector3(1, 0, 0)));
  EXPECT_EQ(ToEuler(FromEuler({-30, 270, 45})), Vector3(330, 270, 45));
  // With X at 90 degrees, Y and Z turn about the same axis, so only their difference remains: 50 -
  // 20 = 30 goes to Y and Z becomes 0.
  EXPECT_EQ(ToEuler(FromEuler({90, 50, 20})), Vector3(90, 30, 0));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
  Transform& parent = Make("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 0});
  Transform& child = Make("child");
  child.SetPosition({10, 4, 0});
  child.SetParent(&parent);
  // The world offset (0, 4, 0), turned back by 90 degrees, is (4, 0, 0), and halved by the scale
  // it is (2, 0, 0). The zero scale on Z must not spoil the result through a division.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(2, 0, 0)));
  EXPECT_EQ(child.LocalEulerAngles(), Vector3(0, 0, 270));

  parent.SetPosition({});
  EXPECT_THAT(child.Position(), IsNear(Vector3(0, 4, 0)));
  // The local (2, 0, 0) is now read as a world position, so the child jumps there from (0, 4, 0).
  child.SetParent(nullptr, Transform::Keep::LocalPlacement);
  EXPECT_THAT(child.Position(), IsNear(Vector3(2, 0, 0)));
}

TEST_F(TransformTest, RectanglesFollowTheirAnchors) {
  Transform& panel = Make("panel");
  panel.SetSizeDelta({400, 200});
  Transform& bar = Make("bar", &panel);
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0, 1});
  bar.SetOffsets({10, -50}, {-30, 0});
  // The panel now spans -500 to 500 by -300 to 300. The offsets hold, so the bar runs from -500 +
  // 10 to 500 - 30 and from 300 - 50 to 300.
  panel.SetSizeDelta({1000, 600});
  EXPECT_THAT(bar.WorldCorners(), ElementsAre(Vector3(-490, 250, 0), Vector3(-490, 300, 0),
                                              Vector3(470, 300, 0), Vector3(470, 250, 0)));
}

TEST_F(TransformTest, LookupByNameAndPath) {
  Transform& leaf = Make("leaf", &Make("twig", &Make("tree")));
  EXPECT_EQ(SceneObject::Find("twig/leaf"), &leaf.Owner());
  // A leading slash ties the path to a root object, and twig has a parent.
  EXPECT_EQ(SceneObject::Find("/twig/leaf"), nullptr);
  leaf.Owner().SetActive(false);
  EXPECT_EQ(SceneObject::Find("/tree/twig/leaf"), nullptr);
  EXPECT_EQ(SceneObject::Find("leaf", Inactive::Include), &leaf.Owner());
}

TEST_F(TransformTest, AScriptCannotBuildACycleOrABottomlessTree) {
  EXPECT_THAT(
      LuaError(
          "a = Engine.SceneObject.New('a').transform; a.parent = Engine.SceneObject.New('b', a).transform"),
      HasSubstr("under itself"));
  // The loop has no exit of its own; only the depth limit ends it.
  EXPECT_THAT(LuaError("while true do a = Engine.SceneObject.New('c', a).transform end"),
              HasSubstr("levels deep"));
}

}  // namespace
}  // namespace fenmo
