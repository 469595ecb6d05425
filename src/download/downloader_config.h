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

  // In these `fileName` is the remote file and `savePath` the package's name. `buff` lasts for the call.
  using OnProgressEvent = Signal<int64_t /*size*/>;
  using OnFileCompleteEvent = Signal<Text /*fileName*/, ByteView /*buff*/, Text /*savePath*/>;
  using OnFileErrorEvent = Signal<Text /*url*/, Text /*fileName*/, Text /*reason*/, Text /*savePath*/>;
  using OnCompleteEvent = Signal<bool /*isSucces*/>;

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

  OnProgressEvent OnProgress;
  OnFileCompleteEvent OnFileComplete;
  OnFileErrorEvent OnFileError;
  OnCompleteEvent OnComplete;

  // A listener's error is logged, and the download goes on.
  void OnProgressProc(int64_t size) const { OnProgress(size); }
  void OnFileCompleteProc(Text fileName, ByteView buff, Text savePath) const {
    OnFileComplete(fileName, buff, savePath);
  }
  void OnFileErrorProc(Text url, Text fileName, Text reason, Text savePath) const {
    OnFileError(url, fileName, reason, savePath);
  }
  void OnCompleteProc(bool isSucces) const { OnComplete(isSucces); }
};

}  // namespace fenmo
