/*
 * Checks how a fish follows paths that are loaded from a binary file or added by script. SetUp
 * loads path 7 into the Lua global `library`; Swim replaces the fish, hooks its callbacks and
 * binds it to a path, and Heard returns what those callbacks have written. The tests then step
 * frames of 0.02 seconds and compare positions, directions and reports.
 */
#include "base/binary_io.h"
#include "engine/core/clock.h"
#include "paths/path_mgr.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

// Paths of one second through four waypoints, with an event at the second and speeds for the first three.
Bytes PathFile(std::initializer_list<int32_t> ids) {
  BinaryWriter file;
  file.WriteBytes("_pat");
  file.Write<int32_t>(ids.size());
  for (int32_t id : ids) {
    file.Write(id);
    file.Write(1.0f);
    file.Write<int32_t>(4);
    for (float number : {0, 0, 0, 4, 3, 0, 6, -2, 1, 12, 1, 0}) file.Write(number);
    file.Write<int32_t>(2);
    file.WriteString("");
    file.WriteString("turn");
    file.Write<int32_t>(3);
    for (float speed : {2, 3, 4}) file.Write(speed);
    file.Write<uint8_t>(0);
    // The layer is the id itself, so the id 99 also gives a layer out of range.
    file.Write<int32_t>(id);
  }
  return file.Written();
}

std::string Quoted(ByteView bytes) {
  std::string text = "'";
  // Lua reads up to three digits after a backslash, so the padding keeps a following escape or
  // digit apart: bytes 7 and 49 become \007\049.
  for (unsigned char byte : bytes) text += fmt::format("\\{:03}", byte);
  return text + "'";
}

class PathsTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    Lua("file = " + Quoted(PathFile({7})) + R"(
      library = PathMgr.Instance
      library:InitByBytes(file)
      function Line(id, seconds, from, to, is3D) library:AddPath(id, seconds, {from, to}, nil, nil, is3D or false) end
      V = Engine.Vector3)");
  }

  // The global `path` is its follower, and `heard` what that has reported.
  Transform& Swim(int id = 7, std::string_view mode = "TopDown2D") {
    // The handlers are set before InitPathData so that no early report is missed. The direction
    // assigns `heard` where the others add to it, so it starts the text afresh.
    Lua(fmt::format(R"(
      Engine.DestroyImmediate(fish)
      fish, heard = Engine.SceneObject.New("fish"), ""
      path = fish:AddComponent("PathComp")
      path.onInitDirection = function(angle) heard = ("%.0f:"):format(angle) end
      path.onWaypointChange = function(id, speed, event, points) heard = heard .. (" %d/%d*%d%s"):format(id, #points, speed, event or "") end
      path.onFinished = function() heard = heard .. " end" end
      path:InitPathData({}, PathFaceMode.{}))",
                    id, mode));
    return SceneObject::Find("fish")->GetTransform();
  }

  std::string Heard() { return Lua("return heard"); }
};

// The expected points come from a separate program in double precision. Each row's settings add to those
// above.
TEST_F(PathsTest, PositionsAgreeWithTheFormulas) {
  struct Row {
    const char* settings;
    Vector3 points[3];
  };
  const Row rows[] = {
      {"", {{1.23231, 1.25985, -0.05163}, {5.05547, -0.40500, 0.73608}, {10.49519, 0.11943, 0.27928}}},
      {"PathMgr.s_upSideDown = true PathMgr.screenRatio = {x = 2, y = 2}",
       {{-2.48153, -1.26791, -0.05190}, {-10.69500, 1.32350, 0.90169}, {-21.32828, -0.22674, 0.24605}}},
      {"PathComp.curveType = PathComp.CurveType.BSpine PathMgr.screenRatio = {x = 1, y = 3}",
       {{-0.81772, -2.33724, -0.02551}, {-4.88236, -1.37660, 0.57057}, {-10.65425, -0.47877, 0.26152}}},
      {"PathMgr.s_upSideDown = false PathMgr.isStretchPath = false",
       {{1.05370, 1.01658, -0.03482}, {4.90366, 0.34124, 0.59356}, {10.36792, -0.02747, 0.31900}}},
      {"PathMgr.curveInterpolationMode = 2",
       {{1.47871, 1.07354, 0.00546}, {5.10437, 0.43195, 0.49322}, {9.77630, -0.07833, 0.36318}}},
  };
  for (const Row& row : rows) {
    // Clear has to come first, since loading an id that is already there is an error.
    Lua(std::string(row.settings) + " library:Clear() library:InitByBytes(file)");
    Transform& fish = Swim();
    int frames = 5;
    for (Vector3 point : row.points) {
      // Five frames and then twenty twice give the points at 0.1, 0.5 and 0.9 seconds.
      RunFrames(std::exchange(frames, 20));
      EXPECT_THAT(fish.Position(), IsWithin(1e-4f, point)) << row.settings;
    }
  }
}

TEST_F(PathsTest, EveryWaypointIsReportedOnceOnRealTime) {
  Time::SetScale(0);
  for (std::string type : {"CatmullRom", "BSpine"}) {
    Lua("PathComp.curveType = PathComp.CurveType." + type);
    Transform& fish = Swim();
    RunFrames(49);
    EXPECT_EQ(Heard(), "37: 0/4*2 1/4*3turn 2/4*4");
    // After the jump back to 0.1, the 1.2 seconds of the next sixty frames are enough to reach the
    // end.
    Lua("path:UpdateRunTime(0.1) heard = ''");
    RunFrames(60);
    EXPECT_EQ(Heard(), " 3/4*1 end") << "going back reports nothing twice";
    EXPECT_THAT(fish.Position(), IsNear(Vector3(12, 1, 0)));
    Lua("path:Play()");
    RunFrames(3);
    EXPECT_EQ(Heard(), " 3/4*1 end end");

    Swim();
    // The jump comes before any frame, so the reports begin at waypoint 1 and leave out 0.
    Lua("path:UpdateRunTime(0.9)");
    EXPECT_EQ(Heard(), "37: 1/4*3turn");
    RunFrames();
    EXPECT_EQ(Heard(), "37: 1/4*3turn 2/4*4") << "reports catch up one a frame";
  }
}

TEST_F(PathsTest, DelayPauseAndTimeScaleHoldAfterADay) {
  Time::SetScale(0);
  // Near 86400 seconds a float moves in steps of 1/128 second, so a clock kept in floats would be
  // too coarse for the tolerances below.
  Time::ForceStep(86400);
  RunFrames();
  Time::ForceStep(0.02);
  Lua("Line(1, 1, V(0, 0), V(100, 0))");
  Transform& fish = Swim(1);
  Lua("path:SetTimeScale(2) path:SetDelay(0.1)");
  RunFrames(3);
  EXPECT_EQ(fish.Position().x, 0);
  RunFrames(12);
  // Fifteen frames at double speed make 0.6 seconds; less the delay of 0.1, that is half of the
  // path.
  EXPECT_NEAR(fish.Position().x, 50, 0.1);
  Lua("path:Pause()");
  RunFrames(10);
  Lua("path:Play()");
  RunFrames();
  // The ten paused frames add nothing, and the one after them adds 0.04 of the path.
  EXPECT_NEAR(fish.Position().x, 54, 0.1);
}

TEST_F(PathsTest, AFishFacesItsWay) {
  Lua("Line(1, 1, V(0, 0), V(-4, -3)) Line(2, 1, V(0, 0, 0), V(0, 3, 4), true) Line(3, 1, V(0, 0), V(4, "
      "-3))");
  struct Row {
    int path;
    const char* mode;
    Vector3 nose, back;
  };
  // The nose is Right and points along the path, for the first (-4, -3) / 5. TopDown2D puts the
  // back a quarter turn to its left, (0.6, -0.8), even if that is upside down, while
  // Sidescroller2D flips it to (-0.6, 0.8) so that the fish stays upright.
  for (const Row& row : {Row{1, "TopDown2D", {-0.8, -0.6, 0}, {0.6, -0.8, 0}},
                         Row{1, "Sidescroller2D", {-0.8, -0.6, 0}, {-0.6, 0.8, 0}},
                         Row{3, "Sidescroller2D", {0.8, -0.6, 0}, {0.6, 0.8, 0}},
                         Row{2, "Full3D", {0, 0.6, 0.8}, {0, 0.8, -0.6}}}) {
    Transform& fish = Swim(row.path, row.mode);
    Lua("if not path.is2DPath then path:SetLockRotationAxis(AxisLockBits.Z) fish.transform.eulerAngles = V() "
        "end");
    RunFrames(5);
    EXPECT_THAT(fish.Right(), IsNear(row.nose)) << row.mode;
    EXPECT_THAT(fish.Up(), IsNear(row.back)) << row.mode;
  }
}

TEST_F(PathsTest, MovingOutSwingsAboutTheOrigin) {
  Lua("Line(1, 1, V(3, 0), V(9, 9))");
  Transform& fish = Swim(1);
  Lua("path:StartMoveOut(V(0, 4), 25) heard = ''");
  RunFrames(5);
  // From (3, 0) to (0, 4) the distance is 5, which takes 0.2 seconds at speed 25. Halfway, the
  // angle is 45 degrees and the radius 3.5, so both coordinates are 3.5 * 0.70711 = 2.47487.
  EXPECT_THAT(fish.Position(), IsNear(Vector3(2.47487, 2.47487, 0)));
  RunFrames(10);
  EXPECT_THAT(fish.Position(), IsNear(Vector3(0, 4, 0)));
  // No distance at no speed has to finish at once, not end in zero divided by zero.
  Lua("path:StartMoveOut(V(0, 4), 0)");
  RunFrames();
  EXPECT_EQ(Heard(), " end end");
  Lua("path:StartMoveOut(V(0, -4), 40)");
  RunFrames(5);
  // Half a turn may go round either side, so only the size of x is fixed.
  EXPECT_NEAR(std::abs(fish.Position().x), 4, 1e-3);
}

TEST_F(PathsTest, DegeneratePathsStayInPlaceOrFinishAtOnce) {
  Lua(R"(local p = V(0.1, 0.7, 3)
         library:AddPath(1, 0.2, {p, p, p}, {}, {}, false)
         library:AddPath(2, 0, {p, V(), V(5, 5)}, {}, {}, false)
         library:AddPath(3, 1, {p}, {}, {}, false))");
  for (std::string type : {"CatmullRom", "BSpine"}) {
    Lua("PathComp.curveType = PathComp.CurveType." + type);
    Transform& still = Swim(1);
    RunFrames(9);
    EXPECT_THAT(still.Position(), IsNear(Vector3(0.1, 0.7, 3)));
    EXPECT_THAT(Heard(), Not(HasSubstr("end")));
    RunFrames(3);
    EXPECT_EQ(Heard(), "0: 0/3*1 1/3*1 2/3*1 end");

    Transform& instant = Swim(2);
    RunFrames();
    EXPECT_THAT(instant.Position(), IsNear(Vector3(5, 5, 0)));
    EXPECT_THAT(Heard(), testing::EndsWith(": 1/3*1 2/3*1 end"));
  }
  Swim();
  // A path that cannot be followed is logged and leaves the fish on path 7, which it then
  // finishes.
  Lua("path:InitPathData(3, 0) path:InitPathData(4, 0)");
  EXPECT_EQ(TakeErrors(), "the path 3 has fewer than two waypoints\nInitPathData data is null id = 4\n");
  RunFrames(51);
  EXPECT_THAT(Heard(), testing::EndsWith("3/4*1 end"));
  EXPECT_THAT(LuaError("library:GetPathData(3):GetCatmullRomCurve()"), HasSubstr("two waypoints"));
  EXPECT_EQ(Lua("return library:GetPathData(3).catmullCurve"), "nil");
}

TEST_F(PathsTest, ACallbackMayRebindOrDestroyItsFish) {
  Swim();
  Lua(R"(laps = 0
    path.onWaypointChange = function(id)
      if id < 3 then return end
      laps = laps + 1
      if laps < 3 then path:InitPathData(7, 0) else Engine.DestroyImmediate(fish) end
    end)");
  // Three laps of fifty frames fit in 200. The fish is destroyed inside its own callback on the
  // third, and no end is heard after that.
  RunFrames(200);
  EXPECT_EQ(Lua("return laps, heard, Engine.IsLive(fish)"), "3, 37:, false");
}

TEST_F(PathsTest, TheFileIsReadUpToItsFirstFault) {
  auto read = [](ByteView file) {
    return LuaError("library:Clear() library:InitByBytes(" + Quoted(file) + ")");
  };
  const Bytes good = PathFile({2, 99});
  for (size_t size = 0; size < good.size(); ++size)
    EXPECT_THAT(read(good.substr(0, size)), HasSubstr("path file")) << size;
  // Paths before the fault are kept: the longest prefix lacks only the last byte of path 99, so
  // path 2 is there and 99 is not.
  EXPECT_EQ(Lua("return Engine.LayerName(library:GetPathData(2).layer), library:GetPathData(99)"),
            "3d_combat_2, nil");

  // The counts of paths, waypoints and events, a coordinate, and a string's length.
  for (size_t offset : {4, 16, 68, 20, 72}) {
    // These bytes are 2147483647 as a little-endian count or length, and not a number as a float.
    EXPECT_THAT(read(Bytes(good).replace(offset, 4, "\xff\xff\xff\x7f")), HasSubstr("path file")) << offset;
  }
  EXPECT_THAT(read(PathFile({5, 5})), HasSubstr("already a path 5"));
  // A wrong signature is logged, but the paths are still read. The layer 99 comes out as -1.
  read(Bytes(good).replace(0, 4, "\x0d\xf0\xad\x0b"));
  EXPECT_EQ(TakeErrors(), "PathList parse sig ERROR sig = BADF00D\n");
  EXPECT_EQ(Lua("return library:GetPathData(99).layer, library.IsInit"), "-1, false");
}

}  // namespace
}  // namespace fenmo
