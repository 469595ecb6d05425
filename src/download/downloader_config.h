#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/core/signal.h"

namespace fenmo {

// What a Downloader is to fetch, and whom it tells. Main thread only.
struct DownloaderConfig {
  using Text = const std::string&;
  using Md5List = std::vector<std::optional<std::string>>;

  DownloaderConfig(std::string httpHost, int retryCount, std::vector<std::string> fileNames);

  // With its closing "/".
  std::string HttpHost;
  int RetryCount;
  std::vector<std::string> FileNames;
  // These three are empty, or have an element for each name.
  Md5List Md5s;
  std::vector<uint32_t> startPositions;
  std::vector<uint32_t> endPositions;
  // The remote file that the ranges lie in; otherwise each package's own.
  std::optional<std::string> integrationFileName;

  void SetMD5(Md5List md5s) { Md5s = std::move(md5s); }

  // In these `fileName` is the remote file and `savePath` the package's name. `buff` lasts for the call.
  Signal<int64_t /*size*/> OnProgress;
  Signal<Text /*fileName*/, ByteView /*buff*/, Text /*savePath*/> OnFileComplete;
  Signal<Text /*url*/, Text /*fileName*/, Text /*reason*/, Text /*savePath*/> OnFileError;
  Signal<bool /*isSucces*/> OnComplete;
};

}  // namespace fenmo
