#pragma once

#include <functional>

#include "engine/core/log.h"

namespace fenmo {

// A widget's callback, which a script or another widget may set.
template <class... Args>
using Action = std::function<void(Args...)>;

// Calls it when it is set. It runs as a copy, so it may replace itself; its error is logged, so the widget
// finishes what it was doing.
template <class... Args>
void Raise(const Action<Args...>& action, std::type_identity_t<Args>... args) {
  if (action) Guarded([&, running = action] { running(args...); });
}

}  // namespace fenmo
