#pragma once

#include "base/files.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "lua/function.h"

namespace fenmo {

// Reads and copies files by URL for the scripts, one at a time. Each static operation stores its function
// in the object's component and starts a routine there. Main thread only.
class WWWComp final : public Component {
 public:
  using Texts = std::vector<std::string>;

  static WWWComp& GetComp(SceneObject& object) { return object.GetOrAddComponent<WWWComp>(); }

  // These hand over the read, or the list of reads, whatever their outcome.
  static WWWComp& DownloadFile(SceneObject& object, std::string url, lua::Function onFinished);
  static WWWComp& DownloadFiles(SceneObject& object, Texts urls, lua::Function onFinished);
  void DownloadFileCor(std::string url) { StartRoutine(ReadOne(std::move(url))); }
  void DownloadFilesCor(Texts urls) { StartRoutine(ReadEach(std::move(urls))); }

  // In these a failed read is logged and skipped, and a failed write ends the routine without a call.
  static WWWComp& MoveFiles(SceneObject& object, Texts srcPaths, Texts dstPaths, lua::Function onFinished);
  static WWWComp& FirstMoveFiles(SceneObject& object, lua::Function onFinished);

  // Read when a routine ends, so overlapping operations all call the latest.
  lua::Function onFinished;

 private:
  static WWWComp& Prepare(SceneObject& object, lua::Function onFinished);

  Routine ReadOne(std::string url);
  Routine ReadEach(Texts urls);
  Routine CopyEach(Texts srcPaths, Texts dstPaths);
  Routine CopyAtFirstStart();

  std::vector<std::shared_ptr<WebRequest>> loadList;
};

}  // namespace fenmo
