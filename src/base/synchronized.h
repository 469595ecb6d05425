#pragma once

#include <mutex>
#include <utility>

namespace fenmo {

// A value that any thread may read or replace whole.
template <class T>
class Synchronized {
 public:
  explicit Synchronized(T value = {}) : value_(std::move(value)) {}

  T Get() const {
    std::lock_guard lock(lock_);
    return value_;
  }
  operator T() const { return Get(); }

  Synchronized& operator=(T value) {
    std::lock_guard lock(lock_);
    value_ = std::move(value);
    return *this;
  }

 private:
  mutable std::mutex lock_;
  T value_;
};

}  // namespace fenmo
