#pragma once

#include "download/download_engine.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

struct DownloadOutcome {
  bool succeeded = false;
  // The range engine keeps none.
  std::optional<PackageDownloads> failedList;
};

// What a run asks of an engine. The sequential and the segmented engine fetch `missing`; the range engine
// fetches `all`, with a HotResDownloader on `rangeHost`, which its owner removes, or without a host on an
// object of its own.
struct DownloadRun {
  FileEntities missing;
  FileEntities all;
  Handle<SceneObject> rangeHost;
};

// Every engine has this shape, and the choice gives one: a further engine is a file of its own, a value of
// DownloadType that names it, and a line in the choice's table. Main thread only.
using PackageEngine = RoutineOf<DownloadOutcome> (*)(DownloadRun run);

// The engine that `AppConst::UseDownloadType` names; a setting that names none chooses the range engine.
PackageEngine ChosenEngine();

// Downloads with the engine chosen as it starts. Each package that the sequential or the segmented engine
// fails is logged and posted as telemetry. Give it a named run: GCC destroys a braced temporary in a
// co_await expression twice.
inline RoutineOf<DownloadOutcome> DownloadWithChosenEngine(DownloadRun run) {
  return ChosenEngine()(std::move(run));
}

}  // namespace fenmo
