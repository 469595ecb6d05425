/*
 * Keeps released elements on a vector used as a stack, with an optional hook run on each as it
 * leaves or returns.
 */
#pragma once

#include <functional>
#include <vector>

#include "base/error.h"
#include "engine/core/log.h"

namespace fenmo {

// A stack of reusable elements, such as pointers. It never makes one itself.
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  ObjectPool(Action actionOnGet, Action actionOnRelease)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  // Kept by whoever makes the elements, as nothing here changes it. With 5 made and 2 in the
  // stack, countActive() gives 3.
  int countAll = 0;
  int countActive() const { return countAll - countInactive(); }
  int countInactive() const { return m_Stack.size(); }

  T Get() {
    if (m_Stack.empty()) throw Error("the pool is empty");
    T element = std::move(m_Stack.back());
    m_Stack.pop_back();
    if (m_ActionOnGet) m_ActionOnGet(element);
    return element;
  }

  void Release(T element) {
    if (!m_Stack.empty() && m_Stack.back() == element) {
      LogError("Internal error. Trying to destroy object that is already released to pool.");
    }
    // The hook runs before the push, so the element cannot be handed out again while it is being
    // reset.
    if (m_ActionOnRelease) m_ActionOnRelease(element);
    m_Stack.push_back(std::move(element));
  }

 private:
  std::vector<T> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
};

}  // namespace fenmo
