#pragma once

#include <deque>

#include "download/download_data.h"
#include "download/downloader_config.h"

namespace fenmo {

// Fetches packages as byte ranges of one combined file, into memory, for one run. Main thread only; poll
// once a frame. A listener may stop it, but must not destroy it.
class Downloader {
 public:
  static constexpr int ConcurrentCount = 10;

  explicit Downloader(DownloaderConfig config);
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  void Start();
  void Update();
  // No event follows.
  void Stop();

 private:
  void StartNextRequest();
  void OnProcess(const Request& request, DownloadData& data);
  // Raises OnComplete when every package has settled.
  void CheckIsDone();

  DownloaderConfig m_config;
  // The bytes of the finished packages and of the attempts under way.
  int64_t m_downloadSize = 0;
  bool m_isDownloading = false;
  size_t m_errorCount = 0;
  size_t m_successCount = 0;
  std::deque<DownloadData> records_;
  std::deque<DownloadData*> m_waitQueue;
  std::deque<DownloadData*> m_retryQueue;
  std::vector<std::shared_ptr<Request>> m_downloadingList;
};

}  // namespace fenmo
