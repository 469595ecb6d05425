/*
 * Stores the host, retry count and file names of a run, and asserts that host and names are not
 * empty.
 */
#include "download/downloader_config.h"

namespace fenmo {

DownloaderConfig::DownloaderConfig(std::string httpHost, int retryCount, std::vector<std::string> fileNames)
    : HttpHost(std::move(httpHost)), RetryCount(retryCount), FileNames(std::move(fileNames)) {
  LOG::Assert(!HttpHost.empty() && !FileNames.empty(), "httpurl and fileNames can not be empty or null!");
}

}  // namespace fenmo
