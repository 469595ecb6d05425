#pragma once

#include "download/request.h"

namespace fenmo {

enum class DownloadStatus { NONE, DOWNLOADING, SUCCESS, FAILED };

// What the range engine knows of one package, across its attempts. Main thread only.
//
// Failed attempts count against a budget of two blocks of `retryCount`, or three with an MD5. A wrong MD5
// is unlikely to mend itself, and so uses up the rest of its block.
class DownloadData {
 public:
  DownloadData(std::string savePath, int retryCount);

  const std::string SavePath;
  // NONE until it has settled for good.
  DownloadStatus Status = DownloadStatus::NONE;
  // A numbered line for each failed attempt.
  std::string FailedReason;
  // Of the present attempt.
  int64_t DownloadSize = 0;
  Bytes Buff;

  void SetMd5(std::optional<std::string> md5);
  void SetPos(uint32_t startPos, uint32_t endPos);

  // A request that reports to this record, which must outlive it; null without a host. `fileName` is the
  // file that the range lies in. Without either, the package's own file is fetched.
  std::shared_ptr<Request> CreateRequest(const std::string& host, const std::optional<std::string>& fileName);

 private:
  void OnSuccess(Bytes& buff, bool isIntact);
  void OnFailed(const std::string& reason);
  void OnProgress(int64_t size) { DownloadSize += size; }

  int m_retryCount;
  int m_totalRetryCount;
  int m_currentRetryCount = 0;
  std::optional<std::string> m_md5;
  uint32_t m_startPos = 0;
  uint32_t m_endPos = 0;
};

}  // namespace fenmo
