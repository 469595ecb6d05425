/*
 * Fills and serves the table of paths. InitData loads the game's file and passes its bytes to
 * InitByBytes, which reads one path after another, stretches its points to the screen and stores
 * it by id; scripts can add their own through AddPath. Followers then look paths up by id, and a
 * path's curves are built from the points as they stand at that moment, so screenRatio and
 * isStretchPath must be set before the file is read.
 */
#include "paths/path_mgr.h"

#include "base/binary_io.h"
#include "base/error.h"
#include "engine/core/log.h"
#include "host/resource_manager.h"
#include "ui/render_order.h"

namespace fenmo {
namespace {

constexpr uint32_t signature = 0x7461705F;  // "_pat"

float ReadFinite(BinaryReader& reader) {
  auto number = reader.Read<float>();
  if (!std::isfinite(number)) throw Error("{} is not a finite number", number);
  return number;
}

std::shared_ptr<PathData> ReadPath(BinaryReader& reader) {
  auto path = std::make_shared<PathData>();
  path->id = reader.Read<int32_t>();
  path->pathTime = ReadFinite(reader);
  path->wayPoints.resize(reader.ReadCount(3 * sizeof(float)));
  // The braces matter: they guarantee that the three reads run from left to right, as x, y, z,
  // which the arguments of an ordinary call would not.
  for (Vector3& point : path->wayPoints) point = {ReadFinite(reader), ReadFinite(reader), ReadFinite(reader)};
  path->pathEvents.resize(reader.ReadCount(1));
  for (auto& event : path->pathEvents) {
    // An empty text leaves its entry without a value rather than dropping it, so later events keep
    // the index of their waypoint.
    if (std::string text = reader.ReadString(); !text.empty()) event = std::move(text);
  }
  path->animSpeeds.resize(reader.ReadCount(sizeof(float)));
  for (float& speed : path->animSpeeds) speed = reader.Read<float>();
  path->is3D = reader.Read<uint8_t>() != 0;
  path->layer = Util::GetFishPlexaLayer(reader.Read<int32_t>());
  return path;
}

// Only one axis changes, and x wins a tie: a ratio of (1.25, 1) moves (4, 2) to (5, 2), and (1,
// 1.5) moves it to (4, 3).
void Stretch(std::vector<Vector3>& points, Vector2 ratio) {
  int axis = ratio.x >= ratio.y ? 0 : 1;
  for (Vector3& point : points) point[axis] *= ratio[axis];
}

}  // namespace

PathMgr& PathMgr::Instance() {
  static const auto instance = std::make_shared<PathMgr>();
  return *instance;
}

void PathMgr::InitData() {
  Handle<TextAsset> file = RequireManager<ResourceManager>().Load<TextAsset>("arts/pathbin", "paths.bytes");
  if (!file) return LogError("Error！读取路径文件失败，不存在路径文件 arts/pathbin/paths ");
  InitByBytes(file->Content());
  // Reached only after a complete read; a missing file or an Error leaves the flag as it was.
  isInit_ = true;
}

void PathMgr::InitByBytes(ByteView bytes) {
  BinaryReader reader(bytes);
  try {
    if (auto found = reader.Read<uint32_t>(); found != signature)
      LogError("PathList parse sig ERROR sig = {:X}", found);
    for (auto count = reader.Read<int32_t>(); count > 0; --count) {
      std::shared_ptr<PathData> path = ReadPath(reader);
      if (isStretchPath) Stretch(path->wayPoints, screenRatio);
      if (!m_pathDataDic.emplace(path->id, path).second) throw Error("there is already a path {}", path->id);
    }
  } catch (const Error& error) {
    // What has been consumed tells the place: 100 bytes with 40 remaining gives byte 60.
    throw Error("the path file cannot be read beyond byte {}: {}", bytes.size() - reader.Remaining(),
                error.what());
  }
}

PathData* PathMgr::GetPathData(int id) const {
  auto entry = m_pathDataDic.find(id);
  return entry == m_pathDataDic.end() ? nullptr : entry->second.get();
}

PathData& PathMgr::AddPath(int id, float pathTime, std::vector<Vector3> waypoints,
                           PathData::Events pathEvents, std::vector<float> animSpeeds, bool is3D) {
  if (GetPathData(id)) LogWarning("AddPath Alread exist id = {}", id);
  // A new object takes the entry, so its curve caches start empty, and a pointer got earlier from
  // GetPathData does not lead to it. The points are kept as given, without the stretch that paths
  // from a file get.
  PathData& path = *(m_pathDataDic[id] = std::make_shared<PathData>());
  path.id = id;
  path.pathTime = pathTime;
  path.wayPoints = std::move(waypoints);
  path.pathEvents = std::move(pathEvents);
  path.animSpeeds = std::move(animSpeeds);
  path.is3D = is3D;
  return path;
}

}  // namespace fenmo
