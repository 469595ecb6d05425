#pragma once

#include "download/download_engine.h"

namespace fenmo {

struct DownloadOutcome {
  bool succeeded = false;
  // The range engine keeps none.
  std::optional<PackageDownloads> failedList;
};

using RangeEngine = std::function<RoutineOf<bool>(FileEntities)>;

// Downloads with the engine that `AppConst::UseDownloadType` names as it starts. The sequential and the
// segmented engine fetch `missing`, and each package that they fail is logged and posted as telemetry;
// the range engine fetches `all`. Main thread only.
RoutineOf<DownloadOutcome> DownloadWithChosenEngine(FileEntities missing, FileEntities all,
                                                    RangeEngine runRangeEngine);

}  // namespace fenmo
