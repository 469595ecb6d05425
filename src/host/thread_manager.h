#pragma once

#include "engine/core/threads.h"

namespace fenmo {

// The worker limits, as advice to callers that size their parallel work. The pool itself keeps its own.
struct ThreadManager {
  static constexpr int Min = 2;
  static constexpr int Max = 10;

  // Written by Init, on the main thread.
  static inline int MaxWorkerThreads = Min;
  static inline int MaxCompletionPortThreads = Min;

  static void Init();

  // The callback runs on a pool thread: see QueueWork.
  template <class Callback, class... State>
  static void QueueUserWorkItem(Callback callback, State... state) {
    QueueWork(
        [callback = std::move(callback), ... state = std::move(state)]() mutable { callback(state...); });
  }
};

}  // namespace fenmo
