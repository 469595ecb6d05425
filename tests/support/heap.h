#pragma once

#include <malloc.h>

#include <cstddef>

namespace fenmo {

// The bytes that the C library's heap has handed out and not taken back. A sanitizer's allocator keeps its
// own, which this does not see: a test that relies on it is skipped where FENMO_SANITIZED is defined.
inline size_t HeapInUse() {
  struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

}  // namespace fenmo
