#pragma once

#include "engine/core/signal.h"
#include "engine/scene/wired_call.h"

namespace fenmo {

// An event of a control: first the calls that its template wires to it, then the listeners added since.
// Clear drops only the listeners.
template <class... Args>
class ControlEvent : public Signal<Args...> {
 public:
  // The template field.
  std::vector<WiredCall> wired;

  void operator()(Args... args) const {
    Invoke(wired);
    Signal<Args...>::operator()(args...);
  }
};

}  // namespace fenmo
