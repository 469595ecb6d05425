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
  return library.AddPath(id, pathTime, std::move(waypoints), pathEvents.value_or(PathData::Events()),
                         animSpeeds.value_or(std::vector<float>()), is3D);
}

void BindLibrary() {
  lua::Class<Curve>("Curve").Method("GetPositionOnCurve", &Curve::GetPositionOnCurve);
  lua::Class<CatmullRomCurve>("CatmullRomCurve")
      .Property("length", &CatmullRomCurve::Length)
      .Method("GetPoint", &CatmullRomCurve::GetPoint)
      .Method("ConvertToConstantPathPerc", lua::Pick<float>(&CatmullRomCurve::ConvertToConstantPathPerc));

  lua::Class<PathData>("PathData")
      .New<>()
      .Field("id", &PathData::id)
      .Field("pathTime", &PathData::pathTime)
      .Field("wayPoints", &PathData::wayPoints)
      .Field("pathEvents", &PathData::pathEvents)
      .Field("animSpeeds", &PathData::animSpeeds)
      .Field("is3D", &PathData::is3D)
      .Field("layer", &PathData::layer)
      .Field("flipWayPoints", &PathData::flipWayPoints)
      .Field("curve", &PathData::curve)
      .Field("flipCurve", &PathData::flipCurve)
      .Field("catmullCurve", &PathData::catmullCurve)
      .Field("flipCatMullCurve", &PathData::flipCatMullCurve)
      .Method("GetFlipWayPoints", &PathData::GetFlipWayPoints)
      .Method("GetCurWayPoints", &PathData::GetCurWayPoints)
      .Method("GetCurve", &PathData::GetCurve)
      .Method("GetCatmullRomCurve", &PathData::GetCatmullRomCurve);

  lua::Class<PathMgr>("PathMgr")
      .New<>()
      .StaticProperty("Instance", &PathMgr::Instance)
      .Variable("s_upSideDown", &PathMgr::s_upSideDown)
      .Variable("curveInterpolationMode", &PathMgr::curveInterpolationMode)
      .Variable("subdivisionsXSegment", &PathMgr::subdivisionsXSegment)
      .Variable("faceCamera", &PathMgr::faceCamera)
      .Variable("screenRatio", &PathMgr::screenRatio)
      .Variable("isStretchPath", &PathMgr::isStretchPath)
      .Property("IsInit", &PathMgr::IsInit)
      .Method("InitData", &PathMgr::InitData)
      .Method("InitByBytes", &PathMgr::InitByBytes)
      .Method("Clear", &PathMgr::Clear)
      .Method("GetPathData", &PathMgr::GetPathData)
      .Method("AddPath", &AddPath);
}

void BindFollower() {
  lua::Enum<PathFaceMode>("PathFaceMode");
  lua::Enum<AxisLockBits>("AxisLockBits");

  lua::Class<PathComp, Component>("PathComp")
      .StaticProperty(
          "curveType", [] { return PathComp::curveType; },
          [](int type) { PathComp::curveType = static_cast<PathComp::CurveType>(type); })
      .Variable("s_RotSpeed", &PathComp::s_RotSpeed)
      .Variable("extraRot", &PathComp::extraRot)
      .Variable("s_DirUpZ", &PathComp::s_DirUpZ)
      .Variable("s_DirUpZOf2D", &PathComp::s_DirUpZOf2D)
      // A script's function serves as the delegate just as it is.
      .Function("WayPointChangeDel", [](lua::Function function) { return function; })
      .Field("is2DPath", &PathComp::is2DPath)
      .Field("extraAddRot", &PathComp::extraAddRot)
      .Field("onInitDirection", &PathComp::onInitDirection)
      .Field("onWaypointChange", &PathComp::onWaypointChange)
      .Field("onFinished", &PathComp::onFinished)
      .Method("InitPathData", &PathComp::InitPathData)
      .Method("UpdateRunTime", &PathComp::UpdateRunTime)
      .Method("Pause", &PathComp::Pause)
      .Method("Kill", &PathComp::Kill)
      .Method("Play", &PathComp::Play)
      .Method("SetTimeScale", &PathComp::SetTimeScale)
      .Method("GetTimeScale", &PathComp::GetTimeScale)
      .Method("SetDelay", &PathComp::SetDelay)
      .Method("SetPathMode", &PathComp::SetPathMode)
      .Method("SetLockRotationAxis", &PathComp::SetLockRotationAxis)
      .Method("StartMoveOut", &PathComp::StartMoveOut);
  lua::Enum<PathComp::CurveType>("PathComp.CurveType");
}

void BindAuthoring() {
  lua::Class<PathNodeParam>("PathNodeParam")
      .New<>()
      .Field("timeScale", &PathNodeParam::timeScale)
      .Field("eventTrigger", &PathNodeParam::eventTrigger);

  lua::Class<PathTag, Component>("PathTag")
      .Field("nodeParam", &PathTag::nodeParam)
      .Field("is3D", &PathTag::is3D)
      .Field("remarks", &PathTag::remarks)
      .Field("pathName", &PathTag::pathName)
      .Field("layer", &PathTag::layer);
}

}  // namespace

void BindPaths() {
  BindLibrary();
  BindFollower();
  BindAuthoring();
}

}  // namespace fenmo
