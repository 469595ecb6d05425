/*
 * Writes queued pieces into a file from a pool job. `Queue` starts a job when none runs, and the
 * job takes pieces from the front until `NextPiece` gives null. `queueLock_` guards the queue and
 * `working_`, `fileLock_` the open file, so the caller of `Queue` never waits for the disk.
 */
#include "download/segment_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "base/error.h"
#include "engine/core/log.h"
#include "host/thread_manager.h"

namespace fenmo {

void SegmentWriter::Queue(WriteData data) {
  std::lock_guard lock(queueLock_);
  queue_.push_back(std::move(data));
  if (std::exchange(working_, true)) return;
  ThreadManager::QueueUserWorkItem([self = shared_from_this()] { self->ProcessWrite(); });
}

void SegmentWriter::Close() {
  abort_ = true;
  std::lock_guard lock(fileLock_);
  file_.reset();
}

bool SegmentWriter::IsIdle() {
  std::lock_guard lock(queueLock_);
  return !working_ && queue_.empty();
}

void SegmentWriter::ProcessWrite() {
  while (const WriteData* data = NextPiece()) {
    try {
      WritePiece(*data);
      written_ += std::ssize(data->bytes);
      std::lock_guard lock(queueLock_);
      // Popped only after the write, so a piece that throws is tried again. Pieces added meanwhile
      // go to the back, which leaves the pointer to the front valid.
      queue_.pop_front();
    } catch (const Error& error) {
      LogError("写入失败:{}", error.what());
      ++failures_;
      // Whoever holds the file gives no sign of letting go.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

const SegmentWriter::WriteData* SegmentWriter::NextPiece() {
  std::lock_guard lock(queueLock_);
  if (!queue_.empty() && !abort_ && !HasGivenUp()) return &queue_.front();
  // Cleared under the lock that found no work, so a later `Queue` is sure to start a new job.
  working_ = false;
  return nullptr;
}

void SegmentWriter::WritePiece(const WriteData& data) {
  std::lock_guard lock(fileLock_);
  if (abort_) return;
  if (!file_) {
    if (path_.has_parent_path()) CreateFolder(path_.parent_path());
    // Opened to append, which spares a file that proves to be someone else's, and then freed to seek.
    fcntl(file_.emplace(path_, File::Mode::Append).Descriptor(), F_SETFL, 0);
  }
  const int descriptor = file_->Descriptor();
  // Setting the full length before each piece lets pieces arrive in any order, and repeating it
  // keeps the bytes already written.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ftruncate(descriptor, length_) != 0 ||
      lseek(descriptor, data.offset, SEEK_SET) < 0) {
    throw Error("cannot write \"{}\": {}", path_.string(), std::generic_category().message(errno));
  }
  file_->Write(data.bytes);
}

}  // namespace fenmo
