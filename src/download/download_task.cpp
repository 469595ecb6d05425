/*
 * Downloads one package in two phases: a probe learns the length, then several ranges are fetched
 * side by side and written through one SegmentWriter. The ranges report through Write and
 * OnFinish, but their completion and a disk failure are noticed only in Update, so a task that is
 * not polled does not finish. Each end goes through Finish, which also releases the ranges and the
 * writer.
 */
#include "download/download_task.h"

#include <algorithm>

#include "base/error.h"
#include "download/package_file.h"
#include "engine/core/log.h"

namespace fenmo {

void DownloadTask::Download(std::string packageUrl, std::string filePath) {
  url = std::move(packageUrl);
  path = std::move(filePath);
  request.url = url;
  request.stallTimeout = StallTimeout;
  // This ends the transfer at its first byte, where an abort would come a frame's worth of bytes later.
  request.sink = [](const ResponseHead&, ByteView) { throw Error("a probe wants no body"); };
  request.onHead = [this] { OnProbed(); };
  request.onDone = [this] { FailProbe(request.ErrorText()); };
  request.Send();
}

void DownloadTask::OnProbed() {
  request.Abort();
  if (request.Status() >= 400) return FailProbe(fmt::format("HTTP status {}", request.Status()));
  // A missing or negative length becomes 0 and fails the probe, since no ranges can be cut from
  // it.
  length = std::max<int64_t>(request.Head().ContentLength().value_or(0), 0);
  if (length == 0) return FailProbe(fmt::format("the server gave no length for {}", url));
  try {
    SubTaskDownload();
  } catch (const std::exception& failure) {
    LogError("下载文件失败:{}", failure.what());
    error = failure.what();
    Finish();
  }
}

void DownloadTask::FailProbe(std::string reason) {
  error = std::move(reason);
  LogError("error = {}, isStartSubTask = False", *error);
  Finish();
}

void DownloadTask::SubTaskDownload() {
  // A package of 3,670,016 bytes (3.5 MiB) gets 3 ranges: two of 1,223,338 bytes, and a last one
  // of 1,223,340 that takes the remainder. Anything under 2 MiB is a single range.
  const int64_t count = std::clamp<int64_t>(length / SingleDownloadSize, 1, MaxThreadNum);
  const int64_t unit = length / count;
  for (int64_t index = 0; index < count; ++index) {
    // A list never moves its elements, and the callbacks of each range hold its address.
    subTasks.emplace_back(*this, index * unit, index == count - 1 ? length - 1 : (index + 1) * unit - 1);
  }
  rangesLeft_ = subTasks.size();

  DeletePackage(path);
  if (FileExists(path)) LogError("文件不应该存在了!!!!!!!!!!!!!{}", path);
  writer_ = std::make_shared<SegmentWriter>(path, length);
  for (DownloadSubTask& sub : subTasks) sub.DoDownload();
}

void DownloadTask::Write(int64_t offset, Bytes fragment) {
  current += std::ssize(fragment);
  writer_->Queue({offset, std::move(fragment)});
}

void DownloadTask::OnFinish(const DownloadSubTask& sub) {
  // One failed range does not stop the others; their errors are gathered, one to a line.
  if (sub.error) error = error.value_or("") + *sub.error + "\n";
  --rangesLeft_;
}

void DownloadTask::Update() {
  if (!writer_) return;
  if (writer_->HasGivenUp()) {
    error = "该文件无法写入,可能已经被锁定了";
    LogError(*error);
    return Finish();
  }
  // The ranges may all be over while the writer still has fragments to write.
  if (rangesLeft_ == 0 && writer_->IsIdle()) return Finish();

  // The server waits for a disk that is more than a frame behind, which bounds the memory.
  const bool behind = writer_->WrittenBytes() < std::exchange(receivedByLastFrame_, current);
  // If 8 MB had arrived by the last frame and 6 MB are written, the ranges are held for now. The
  // mark then moves up to the present count.
  for (DownloadSubTask& sub : subTasks) sub.Hold(behind);
}

void DownloadTask::Finish() {
  finish = true;
  Release();
}

void DownloadTask::Release() {
  // The ranges go first, because a late fragment would need the writer.
  subTasks.clear();
  if (auto writer = std::exchange(writer_, nullptr)) writer->Close();
}

}  // namespace fenmo
