#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/core/signal.h"
#include "host/log.h"

namespace fenmo {

// A listener's error goes to the host's formatted log, and the download goes on.
template <LOG::LogFunction Log, class... Args>
class DownloadEvent : private Signal<Args...> {
  using Base = Signal<Args...>;

 public:
  using Base::operator();
  using Base::Remove;

  typename Base::Id Add(typename Base::Listener listener) {
    return Base::Add([listener = std::move(listener)](Args... args) {
      try {
        listener(args...);
      } catch (const std::exception& error) {
        LOG::LogWith(Log, error.what());
      }
    });
  }
};

// What a Downloader is to fetch, and whom it tells. Main thread only.
struct DownloaderConfig {
  using Text = const std::string&;
  using Md5List = std::vector<std::optional<std::string>>;

  // In these `fileName` is the remote file and `savePath` the package's name. `buff` lasts for the call.
  using OnProgressEvent = DownloadEvent<LogInfo, int64_t /*size*/>;
  using OnFileCompleteEvent =
      DownloadEvent<LogError, Text /*fileName*/, ByteView /*buff*/, Text /*savePath*/>;
  using OnFileErrorEvent =
      DownloadEvent<LogError, Text /*url*/, Text /*fileName*/, Text /*reason*/, Text /*savePath*/>;
  using OnCompleteEvent = DownloadEvent<LogError, bool /*isSucces*/>;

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
