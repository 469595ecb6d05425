#pragma once

#include <functional>

// Work that crosses threads. An error in a job is logged and the next job runs.
namespace fenmo {

using Job = std::function<void()>;

bool OnMainThread();

// Any thread. The job runs at the next drain, never inside the call that posts it.
void PostToMainThread(Job job);

// Runs what had been posted before this call. The frame does it once, in its Jobs slot.
void DrainMainThreadJobs();

// Any thread. The job shares ownership of what it writes to and touches no scene object and no Lua.
void QueueWork(Job job);

// The most threads that the pool starts.
int WorkerLimit();

// True once shutdown has begun. A long job checks it between steps and gives up.
bool WorkCancelled();

// Drops the jobs that wait, on the pool and for the main thread, and joins the workers.
void StopWork();

}  // namespace fenmo
