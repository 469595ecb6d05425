/*
 * Keeps up to ten requests going until each package has succeeded or used up its attempts. Start
 * fills the slots; after that each settled request reaches OnProcess, which files the result and
 * starts the next one, with retries ahead of packages not yet tried. The run is complete when
 * successes and errors add up to the number of records. Listeners may call Stop, so
 * `m_isDownloading` is tested again before more work starts.
 */
#include "download/downloader.h"

#include <utility>

#include "host/log.h"

namespace fenmo {

Downloader::Downloader(DownloaderConfig config) : m_config(std::move(config)) {
  const size_t count = m_config.FileNames.size();
  LOG::Assert(m_config.Md5s.empty() || m_config.Md5s.size() == count,
              "文件个数与md5个数不一致. file count: {0} md5 count: {1}", count, m_config.Md5s.size());
  for (size_t i = 0; i < count; ++i) {
    // The queues and handlers keep the addresses of these records, which stay valid because a
    // deque does not move its elements when it grows at the end.
    DownloadData& data = records_.emplace_back(m_config.FileNames[i], m_config.RetryCount);
    if (i < m_config.Md5s.size()) data.SetMd5(m_config.Md5s[i]);
    if (i < m_config.startPositions.size() && i < m_config.endPositions.size()) {
      data.SetPos(m_config.startPositions[i], m_config.endPositions[i]);
    }
    m_waitQueue.push_back(&data);
  }
}

void Downloader::Start() {
  m_isDownloading = true;
  for (int i = 0; i < ConcurrentCount; ++i) StartNextRequest();
  // Without a host every package fails inside StartNextRequest, and no result would arrive later
  // to complete the run.
  CheckIsDone();
}

void Downloader::Update() {
  if (!m_isDownloading) return;
  for (const auto& request : m_downloadingList) request->Update();
  m_config.OnProgressProc(m_downloadSize);
}

void Downloader::Stop() {
  // Dropping the requests also silences the results that wait in the job queue.
  for (const auto& request : std::exchange(m_downloadingList, {})) request->Stop();
  m_isDownloading = false;
}

void Downloader::StartNextRequest() {
  // Starts at most one request. A package for which none can be made is reported as an error, and
  // the loop goes on to the next.
  while (m_isDownloading && !(m_retryQueue.empty() && m_waitQueue.empty())) {
    bool isRetry = !m_retryQueue.empty();
    auto& queue = isRetry ? m_retryQueue : m_waitQueue;
    DownloadData& data = *queue.front();
    queue.pop_front();

    if (auto request = data.CreateRequest(m_config.HttpHost, m_config.integrationFileName)) {
      // Added after the record's own handlers, since OnProcess relies on the Status that they set.
      auto settle = [this, &attempt = *request, &data](auto&&...) { OnProcess(attempt, data); };
      request->OnSuccess.Add(settle);
      request->OnFailed.Add(settle);
      request->OnReceiveData.Add([this](int64_t size) { m_downloadSize += size; });
      m_downloadingList.push_back(request);
      return request->Start(isRetry);
    }
    ++m_errorCount;
    m_config.OnFileErrorProc("", m_config.integrationFileName.value_or(""), data.FailedReason, data.SavePath);
  }
}

void Downloader::OnProcess(const Request& request, DownloadData& data) {
  std::erase_if(m_downloadingList, [&](const auto& listed) { return listed.get() == &request; });
  // Takes back the bytes of a failed attempt, as a retry counts from zero: with 300 counted and
  // 100 of them from this attempt, 200 remain.
  if (data.Status != DownloadStatus::SUCCESS) m_downloadSize -= data.DownloadSize;

  if (data.Status == DownloadStatus::SUCCESS) {
    ++m_successCount;
    // The bytes are moved out, so the record does not hold them for the rest of the run.
    m_config.OnFileCompleteProc(request.FilePath(), std::exchange(data.Buff, {}), data.SavePath);
  } else if (data.Status == DownloadStatus::FAILED) {
    ++m_errorCount;
    m_config.OnFileErrorProc(request.Url(), request.FilePath(), data.FailedReason, data.SavePath);
  } else {
    m_retryQueue.push_back(&data);
  }
  StartNextRequest();
  CheckIsDone();
}

void Downloader::CheckIsDone() {
  // The flag keeps completion from being raised twice, or after Stop. Packages that wait for a
  // retry are in neither count.
  if (!m_isDownloading || m_errorCount + m_successCount < records_.size()) return;
  m_isDownloading = false;
  m_config.OnCompleteProc(m_errorCount == 0);
}

}  // namespace fenmo
