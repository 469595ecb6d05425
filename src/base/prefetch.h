#pragma once

#include <cstddef>

namespace fenmo {

// How many items ahead a walk over scattered objects should ask for one.
constexpr size_t prefetchDistance = 8;

// Asks for memory that is about to be used. It is only a hint: any address will do, null included.
template <class T>
void Prefetch(const T* address, size_t bytes = sizeof(T)) {
  constexpr size_t cacheLine = 64;
  auto start = reinterpret_cast<size_t>(address);
  for (size_t offset = 0; offset < bytes; offset += cacheLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(start + offset));  // NOLINT(performance-no-int-to-ptr)
  }
}

}  // namespace fenmo
