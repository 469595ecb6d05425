#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "base/files.h"

namespace fenmo {

// Puts the pieces of one package in their places in its file, on a pool thread that it holds only while
// pieces wait. The main thread feeds it and shares it with that job: make it with std::make_shared.
class SegmentWriter : public std::enable_shared_from_this<SegmentWriter> {
 public:
  // Beyond this many, the file counts as locked.
  static constexpr int MaxWriteFailedTimes = 200;

  struct WriteData {
    int64_t offset;
    Bytes bytes;
  };

  SegmentWriter(fs::path path, int64_t length) : path_(std::move(path)), length_(length) {}

  void Queue(WriteData data);
  // Drops what still waits. Once this has returned, the file is unlocked and is not touched again.
  void Close();

  int64_t WrittenBytes() const { return written_; }
  // Everything queued so far is written.
  bool IsIdle();
  bool HasGivenUp() const { return failures_ > MaxWriteFailedTimes; }

 private:
  void ProcessWrite();
  // The piece stays first in the queue until it is written. Null ends the job.
  const WriteData* NextPiece();
  void WritePiece(const WriteData& data);

  const fs::path path_;
  const int64_t length_;
  std::atomic<int64_t> written_ = 0;
  std::atomic<int> failures_ = 0;
  std::atomic<bool> abort_ = false;

  std::mutex fileLock_;
  std::optional<File> file_;

  std::mutex queueLock_;
  std::deque<WriteData> queue_;
  bool working_ = false;
};

}  // namespace fenmo
