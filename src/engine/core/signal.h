#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace fenmo {

// An event with any number of listeners, called in the order of their adding. A listener may add and
// remove listeners or destroy the signal's owner; its error is logged and the others still run.
// Main thread only.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  Id Add(Listener listener) {
    ++lastId_;
    if (listener) Editable().push_back({lastId_, std::move(listener)});
    return lastId_;
  }

  void Remove(Id id) {
    std::erase_if(Editable(), [id](const Entry& entry) { return entry.id == id; });
  }

  void Clear() { entries_.reset(); }

  void operator()(Args... args) const {
    if (!entries_) return;
    std::shared_ptr<const Entries> current = entries_;
    for (const Entry& entry : *current) Guarded([&] { entry.listener(args...); });
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
  };
  using Entries = std::vector<Entry>;

  // A list that is being walked is left to its walker.
  Entries& Editable() {
    if (entries_.use_count() != 1) entries_ = std::make_shared<Entries>(entries_ ? *entries_ : Entries());
    return *entries_;
  }

  std::shared_ptr<Entries> entries_;
  Id lastId_ = 0;
};

}  // namespace fenmo
