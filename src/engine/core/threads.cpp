/*
 * Runs queued jobs on a pool of worker threads and keeps a separate list of jobs for the main
 * thread. Workers sleep in Take until a job or the stop flag arrives. The two lists have their own
 * locks, and neither lock is held while a job runs, so a job may queue or post others.
 */
#include "engine/core/threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace fenmo {
namespace {

// Starts a thread only when every running one is busy.
class ThreadPool {
 public:
  ~ThreadPool() { Stop(); }

  void Queue(Job job) {
    std::lock_guard lock(lock_);
    if (stopping_) return;
    waiting_.push_back(std::move(job));
    // A worker that was notified but has not woken still counts as idle, hence the comparison with
    // the queue's length: one idle worker and two waiting jobs start another thread.
    if (waiting_.size() > idle_ && std::ssize(workers_) < WorkerLimit()) {
      workers_.emplace_back([this] { Work(); });
    }
    changed_.notify_one();
  }

  void Stop() {
    std::unique_lock lock(lock_);
    stopping_ = true;
    std::deque<Job> dropped = std::exchange(waiting_, {});
    std::vector<std::thread> workers = std::exchange(workers_, {});
    // Workers need the lock to leave Take, so joining them while holding it would deadlock.
    lock.unlock();
    changed_.notify_all();
    for (std::thread& worker : workers) worker.join();
  }

  bool Stopping() const { return stopping_; }

 private:
  void Work() {
    while (Job job = Take()) Guarded(job);
  }

  Job Take() {
    std::unique_lock lock(lock_);
    ++idle_;
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    --idle_;
    // Stopping wins over waiting jobs; the empty Job ends the loop in Work.
    if (stopping_) return nullptr;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    return job;
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  std::vector<std::thread> workers_;
  size_t idle_ = 0;
  std::atomic<bool> stopping_ = false;
};

const std::thread::id mainThread = std::this_thread::get_id();

std::mutex postedLock;
std::vector<Job> posted;

ThreadPool pool;

std::vector<Job> TakePosted() {
  std::lock_guard lock(postedLock);
  return std::exchange(posted, {});
}

}  // namespace

bool OnMainThread() { return std::this_thread::get_id() == mainThread; }

void PostToMainThread(Job job) {
  std::lock_guard lock(postedLock);
  posted.push_back(std::move(job));
}

void DrainMainThreadJobs() {
  // The list is taken whole, so a job posted by one of these waits for the next drain.
  for (const Job& job : TakePosted()) Guarded(job);
}

void QueueWork(Job job) { pool.Queue(std::move(job)); }

int WorkerLimit() {
  // Jobs wait for the disk, so even a small machine gains from a few threads.
  static const int limit = std::max(4, static_cast<int>(std::thread::hardware_concurrency()));
  return limit;
}

bool WorkCancelled() { return pool.Stopping(); }

void StopWork() {
  pool.Stop();
  // Comes after the join, to drop also what workers posted while finishing.
  TakePosted();
}

}  // namespace fenmo
