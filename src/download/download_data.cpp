/*
 * Makes the requests for one package and turns their results into a status. CreateRequest adds the
 * record's own handlers before the downloader adds its own, which read the Status set here. While
 * more failures are allowed, Status stays NONE, and the downloader takes that as the sign to queue
 * the package again.
 */
#include "download/download_data.h"

#include "download/http_request.h"
#include "host/log.h"

namespace fenmo {

// A count below 1 is raised to 1. The total builds on the raised value, which is declared, and so
// initialised, first: a count of 3 allows 6 failures, or 9 once an MD5 is set.
DownloadData::DownloadData(std::string savePath, int retryCount)
    : SavePath(std::move(savePath)),
      m_retryCount(std::max(retryCount, 1)),
      m_totalRetryCount(2 * m_retryCount) {}

void DownloadData::SetMd5(std::optional<std::string> md5) {
  m_md5 = std::move(md5);
  if (m_md5) m_totalRetryCount = 3 * m_retryCount;
}

void DownloadData::SetPos(uint32_t startPos, uint32_t endPos) {
  m_startPos = startPos;
  m_endPos = endPos;
}

std::shared_ptr<Request> DownloadData::CreateRequest(const std::string& host,
                                                     const std::optional<std::string>& fileName) {
  if (host.empty()) {
    FailedReason += "https host is null or empty";
    return nullptr;
  }
  // The downloader takes this size back after a failed attempt, so it must not include earlier
  // ones.
  DownloadSize = 0;
  // An end position of 0 stands for no range, and the package's own file is fetched whole.
  auto request = m_endPos == 0 ? std::make_shared<HttpRequest>(host, SavePath)
                               : std::make_shared<HttpRequest>(host, fileName.value_or(SavePath), m_startPos,
                                                               m_endPos, SavePath);
  request->ExpectMd5(m_md5);
  request->OnReceiveData.Add(std::bind_front(&DownloadData::OnProgress, this));
  request->OnSuccess.Add(std::bind_front(&DownloadData::OnSuccess, this));
  request->OnFailed.Add(std::bind_front(&DownloadData::OnFailed, this));
  return request;
}

void DownloadData::OnSuccess(Bytes& buff, bool isIntact) {
  if (isIntact) {
    Buff = std::move(buff);
    Status = DownloadStatus::SUCCESS;
    return;
  }
  // Moves the count to one short of the block's end, and OnFailed adds the last one. With blocks
  // of 3, a first failure goes from 0 to 2 and then 3; after 4 failures it goes to 5 and then 6.
  m_currentRetryCount += m_retryCount - 1 - m_currentRetryCount % m_retryCount;
  // A server that ignores ranges answers every package with the whole file, which no check can pass.
  size_t rangeLength = size_t{m_endPos - m_startPos} + 1;
  if (m_endPos != 0 && buff.size() > rangeLength) {
    return OnFailed(
        fmt::format("md5 check failed: the server ignored the byte range {}-{} and sent more than "
                    "its {} bytes; it must answer a range with status 206 and those bytes alone",
                    m_startPos, m_endPos, rangeLength));
  }
  OnFailed("md5 check failed");
}

void DownloadData::OnFailed(const std::string& reason) {
  FailedReason += fmt::format("{}{}: {}", FailedReason.empty() ? "" : "\n", ++m_currentRetryCount, reason);
  // Each attempt can take minutes, so the operator hears of it now rather than after the last, and in
  // production too.
  bool isLast = m_currentRetryCount >= m_totalRetryCount;
  LogWarning("download of {} failed ({} of {} failures allowed), {}: {}", SavePath, m_currentRetryCount,
             m_totalRetryCount, isLast ? "giving up" : "trying again", reason);
  if (!isLast) return;
  LOG::Log("{0}  Data OnFailed max", SavePath);
  Status = DownloadStatus::FAILED;
}

}  // namespace fenmo
