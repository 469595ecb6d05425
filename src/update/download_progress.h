#pragma once

#include <cstdint>
#include <string>

// How every download engine shows its progress. Sizes are in bytes. Main thread only.
namespace fenmo {

// "1.5M/12.0M"
std::string ProgressText(int64_t done, int64_t total);

// Hands that text and the share, which is 1 when there is nothing to fetch, to the progress panel and to
// the catalogue.
void ShowDownloadProgress(int64_t done, int64_t total);

}  // namespace fenmo
