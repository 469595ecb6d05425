/*
 * Exposes the path library, the fish follower and the path editor's components to Lua, with their
 * help texts. BindPaths runs one helper for each of these groups. Members are bound directly
 * except where a script's value has another form, as with nil lists, the integer curveType and
 * callbacks. This code adds no range checks of its own, so a wrong value shows up later, when a
 * curve is built or a follower binds a path.
 */
#include "lua/bind.h"
#include "paths/authoring.h"
#include "paths/install.h"
#include "paths/path_comp.h"
#include "paths/path_mgr.h"

namespace fenmo {
namespace {

// Either list may be left out as nil.
PathData& AddPath(PathMgr& library, int id, float pathTime, std::vector<Vector3> waypoints,
                  const std::optional<PathData::Events>& pathEvents,
                  const std::optional<std::vector<float>>& animSpeeds, bool is3D) {
  // value_or turns a nil list into an empty one, which a follower handles like a list that is too
  // short: animation speed 1 and no event text. Taking the library as its first parameter lets
  // this free function be bound as a method of PathMgr.
  return library.AddPath(id, pathTime, std::move(waypoints), pathEvents.value_or(PathData::Events()),
                         animSpeeds.value_or(std::vector<float>()), is3D);
}

void BindLibrary() {
  lua::Class<Curve>("Curve")
      .Doc(
          "A piecewise cubic along a path's waypoints, addressed by fractions of its length; any number of "
          "fish share one.")
      .Method("GetPositionOnCurve", &Curve::GetPositionOnCurve)
      .Doc("the point at that fraction of the length, clamped to 0..1");
  // lua::Pick<float> names the overload with a single argument; the other also takes a hint by
  // reference. Each call from a script therefore searches the length table from its start.
  // GetPoint given a plain fraction would treat all segments as equally long.
  lua::Class<CatmullRomCurve>("CatmullRomCurve")
      .Doc("A Catmull-Rom curve through a path's waypoints.")
      .Property("length", &CatmullRomCurve::Length)
      .Doc("the curve's length in world units")
      .Method("GetPoint", &CatmullRomCurve::GetPoint)
      .Method("ConvertToConstantPathPerc", lua::Pick<float>(&CatmullRomCurve::ConvertToConstantPathPerc))
      .Doc("turns a fraction of the length into the parameter for GetPoint");

  // A follower copies pathTime and the number of waypoints when it binds the path, but reads
  // pathEvents and animSpeeds afresh at every report. A new pathTime therefore reaches only later
  // bindings, while a new animation speed takes effect at the next waypoint. With speeds {2, 3} on
  // a path of four waypoints, the last two report 1.
  lua::Class<PathData>("PathData")
      .Doc(
          "A path of the library: its waypoints, its duration and its events, with the curves made from "
          "them.")
      .New<>()
      .Field("id", &PathData::id)
      .Field("pathTime", &PathData::pathTime)
      .Doc("the seconds that the whole path takes")
      .Field("wayPoints", &PathData::wayPoints)
      .Field("pathEvents", &PathData::pathEvents)
      .Doc("the event texts of the waypoints, one for each or fewer")
      .Field("animSpeeds", &PathData::animSpeeds)
      .Doc("the animation speeds of the waypoints, one for each or fewer")
      .Field("is3D", &PathData::is3D)
      .Field("layer", &PathData::layer)
      .Field("flipWayPoints", &PathData::flipWayPoints)
      .Doc("the waypoints turned half way round, built at first use and never again")
      .Field("curve", &PathData::curve)
      .Field("flipCurve", &PathData::flipCurve)
      .Field("catmullCurve", &PathData::catmullCurve)
      .Field("flipCatMullCurve", &PathData::flipCatMullCurve)
      .Method("GetFlipWayPoints", &PathData::GetFlipWayPoints)
      .Method("GetCurWayPoints", &PathData::GetCurWayPoints)
      .Doc("the waypoints, turned half way round while PathMgr.s_upSideDown is on")
      .Method("GetCurve", &PathData::GetCurve)
      .Doc("the curve of the present waypoints, built at first use")
      .Method("GetCatmullRomCurve", &PathData::GetCatmullRomCurve);

  // Followers look paths up in Instance alone, so paths added to a library made with New do not
  // reach them. Set s_upSideDown before fish bind: a follower keeps the curve it was bound with,
  // though its reports pass on the waypoints as they stand at that moment. A subdivisionsXSegment
  // outside 1 to 1000 makes the building of a Catmull-Rom curve raise an error.
  lua::Class<PathMgr>("PathMgr")
      .Doc("The path library, by id, read from the game's path file.")
      .New<>()
      .StaticProperty("Instance", &PathMgr::Instance)
      .Doc("the one that followers use; it lasts as long as the process")
      .Variable("s_upSideDown", &PathMgr::s_upSideDown)
      .Doc("for a player seated across the table: every path is turned half way round")
      .Variable("curveInterpolationMode", &PathMgr::curveInterpolationMode)
      .Doc("goes into each curve when it is built: a Curve.InterpolationMode")
      .Variable("subdivisionsXSegment", &PathMgr::subdivisionsXSegment)
      .Doc("goes into each curve when it is built")
      .Variable("faceCamera", &PathMgr::faceCamera)
      .Doc("only the scripts use it")
      .Variable("screenRatio", &PathMgr::screenRatio)
      .Doc("while a file is read, the larger of the two ratios stretches its own axis")
      .Variable("isStretchPath", &PathMgr::isStretchPath)
      .Doc("whether a path file's waypoints are stretched by screenRatio as it is read; on at first")
      .Property("IsInit", &PathMgr::IsInit)
      .Doc("whether InitData has read the game's path file to its end")
      .Method("InitData", &PathMgr::InitData)
      .Doc("reads arts/pathbin/paths.bytes through the ResourceManager; a missing file is logged")
      .Method("InitByBytes", &PathMgr::InitByBytes)
      .Doc(
          "adds the paths of a path file; damage or an id that is taken is an error, and the paths before it "
          "stay")
      .Method("Clear", &PathMgr::Clear)
      .Method("GetPathData", &PathMgr::GetPathData)
      .Doc("nil when there is no path of that id")
      .Method("AddPath", &AddPath)
      .Doc("adds a path; either list may be nil; one of the same id is replaced, with a warning");
}

// The order of a script's calls matters. onInitDirection is called inside InitPathData and must be
// set before it; the other callbacks come from later steps, with onFinished after the report of
// the last waypoint. InitPathData also resets the time scale, the delay and the pause, so
// SetTimeScale and SetDelay belong after it, while locked axes stay locked.
void BindFollower() {
  lua::Enum<PathFaceMode>("PathFaceMode",
                          "How a follower turns its object along the way. Only Sidescroller2D differs from "
                          "TopDown2D: it flips a fish that swims left rather than turn it upside down.");
  // The values are the single bits 2, 4 and 8, so a sum names exactly one set of axes: 6 locks X
  // and Y.
  lua::Enum<AxisLockBits>("AxisLockBits", "Axes that a follower does not turn about, summed.");

  // curveType crosses as an integer and is cast back as it is. With a number other than 0 or 1, a
  // follower's first binding logs an error and the object stays where it is; followers that
  // already have an evaluator are not affected.
  lua::Class<PathComp, Component>("PathComp")
      .Doc(
          "Moves and turns its object along a path of the library, on real time and its own time scale, so "
          "that fish keep in step with the server whatever the game's clock does. Any of its callbacks may "
          "destroy the object or bind another path.")
      .StaticProperty(
          "curveType", [] { return PathComp::curveType; },
          [](int type) { PathComp::curveType = static_cast<PathComp::CurveType>(type); })
      .Doc("the evaluator that a follower takes, for good, when it binds its first path")
      .Variable("s_RotSpeed", &PathComp::s_RotSpeed)
      .Doc("a step turns by this share of the way each second")
      .Variable("extraRot", &PathComp::extraRot)
      .Doc("added to the turn on a 3D path")
      .Variable("s_DirUpZ", &PathComp::s_DirUpZ)
      .Doc("only the scripts use it")
      .Variable("s_DirUpZOf2D", &PathComp::s_DirUpZOf2D)
      // A script's function serves as the delegate just as it is.
      .Doc("only the scripts use it")
      .Function("WayPointChangeDel", [](lua::Function function) { return function; })
      .Doc("makes a callback for onWaypointChange; a script function already is one")
      .Field("is2DPath", &PathComp::is2DPath)
      .Doc("set from the path when it is bound")
      .Field("extraAddRot", &PathComp::extraAddRot)
      .Doc("added to the turn on a 2D path")
      .Field("onInitDirection", &PathComp::onInitDirection)
      .Doc("called with the start angle in degrees, when a path is bound")
      .Field("onWaypointChange", &PathComp::onWaypointChange)
      .Doc(
          "called with (waypoint from 0, animation speed, event text or nil, waypoints) for each waypoint "
          "reached, at most one a frame")
      .Field("onFinished", &PathComp::onFinished)
      .Doc("called at the end of the path or of a move-out")
      .Method("InitPathData", &PathComp::InitPathData)
      .Doc(
          "binds the path of that id; an unknown one, or one of fewer than two waypoints, is logged and the "
          "former path goes on")
      .Method("UpdateRunTime", &PathComp::UpdateRunTime)
      .Doc("jumps to that time on the path, at once when it is above 0")
      .Method("Pause", &PathComp::Pause)
      .Method("Kill", &PathComp::Kill)
      .Doc("the same as Pause")
      .Method("Play", &PathComp::Play)
      .Method("SetTimeScale", &PathComp::SetTimeScale)
      .Method("GetTimeScale", &PathComp::GetTimeScale)
      .Method("SetDelay", &PathComp::SetDelay)
      .Doc("the seconds to wait before moving")
      .Method("SetPathMode", &PathComp::SetPathMode)
      .Method("SetLockRotationAxis", &PathComp::SetLockRotationAxis)
      .Doc("a sum of AxisLockBits")
      .Method("StartMoveOut", &PathComp::StartMoveOut)
      .Doc("leaves the path for the point at that speed, in an arc about the world's origin");
  // BSpine is 0 and CatmullRom is 1, the numbers that the curveType property takes. BSpine gives
  // each segment the same share of the path's time, whatever its length.
  lua::Enum<PathComp::CurveType>("PathComp.CurveType", "The evaluator of the followers' curves.");
}

void BindAuthoring() {
  lua::Class<PathNodeParam>("PathNodeParam")
      .Doc("What a waypoint of a path editor's scene carries; the running game reads none of it.")
      .New<>()
      .Field("timeScale", &PathNodeParam::timeScale)
      .Field("eventTrigger", &PathNodeParam::eventTrigger);

  lua::Class<PathTag, Component>("PathTag")
      .Doc("Marks a path in a path editor's scene; the running game reads none of it.")
      .Field("nodeParam", &PathTag::nodeParam)
      .Field("is3D", &PathTag::is3D)
      .Field("remarks", &PathTag::remarks)
      .Field("pathName", &PathTag::pathName)
      .Field("layer", &PathTag::layer);
}

}  // namespace

// Only makes the classes known to scripts; registering the components is the separate work of
// InstallPaths.
void BindPaths() {
  BindLibrary();
  BindFollower();
  BindAuthoring();
}

}  // namespace fenmo
