/*
 * Turns two byte counts into one share and one text, so that the loading stage and the catalogue
 * show the same figures.
 */
#include "update/download_progress.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "host/util/texts.h"
#include "update/loading_stage.h"
#include "update/update_manager.h"

namespace fenmo {

std::string ProgressText(int64_t done, int64_t total) {
  return fmt::format("{0}M/{1}M", Util::ToByteUnitFormat(done), Util::ToByteUnitFormat(total));
}

void ShowDownloadProgress(int64_t done, int64_t total) {
  // 30 of 120 bytes give 0.25; 130 of 120 stay at 1, while the text is still made from the
  // unclamped count.
  float share = total > 0 ? Clamp01(static_cast<float>(done) / static_cast<float>(total)) : 1;
  std::string text = ProgressText(done, total);
  LoadingStage::UpdateProgress(share, text);
  UpdateManager::Instance().percent = share;
  UpdateManager::Instance().description = text;
}

}  // namespace fenmo
