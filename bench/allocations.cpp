/*
 * Replaces the global operator new and delete with malloc and free, counting the calls of each
 * thread for AllocationCount.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t fenmo::AllocationCount() { return allocations; }

void* operator new(size_t size) {
  ++allocations;
  // malloc(0) may return null, which would look like a failure here.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
