/*
 * Fetches one byte range: it checks the reply's head, passes the fragments to the task as they
 * arrive, and compares the byte count at the end. Failure and success alike leave through End,
 * which aborts the request before it tells the task.
 */
#include "download/download_sub_task.h"

#include <fmt/core.h>

#include "download/download_task.h"

namespace fenmo {

void DownloadSubTask::DoDownload() {
  request.url = task.url;
  request.stallTimeout = DownloadTask::StallTimeout;
  request.SetRange(from, to);
  request.BypassCaches();
  request.onHead = [this] {
    if (auto fault = FaultOf(request.Head())) End(fault);
  };
  request.onData = [this](Bytes fragment) { OnResponse(std::move(fragment)); };
  request.onDone = [this] {
    if (request.Failed()) return End(request.ErrorText());
    // A transfer can end without an error and still be short, which would leave a gap in the file.
    if (current < Size()) return End(fmt::format("the server sent {} of {} bytes", current, Size()));
    End(std::nullopt);
  };
  request.Send();
}

std::optional<std::string> DownloadSubTask::FaultOf(const ResponseHead& head) const {
  if (head.status >= 400) return fmt::format("HTTP status {}", head.status);
  // Status 200 carries the whole file, which fits only when this range is the whole package.
  if (head.status == 200 && Size() == task.length) return std::nullopt;
  // Another total would mean that the package has changed since the probe.
  std::string sent = ToLower(head.Header("content-range").value_or(""));
  std::string asked = fmt::format("bytes {}-{}/", from, to);
  if (head.status == 206 && (sent == asked + std::to_string(task.length) || sent == asked + "*")) {
    return std::nullopt;
  }
  return fmt::format("the reply (status {}) is not the range {}-{}", head.status, from, to);
}

void DownloadSubTask::OnResponse(Bytes fragment) {
  const int64_t size = std::ssize(fragment);
  // Checked before the write, as surplus bytes would land in the next range's part of the file.
  if (size > Size() - current) return End(fmt::format("the server sent more than {} bytes", Size()));
  task.Write(from + current, std::move(fragment));
  current += size;
}

void DownloadSubTask::End(std::optional<std::string> failure) {
  request.Abort();
  error = std::move(failure);
  task.OnFinish(*this);
}

}  // namespace fenmo
