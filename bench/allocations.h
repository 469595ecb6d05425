#pragma once

#include <cstddef>

namespace fenmo {

// How often this thread has called operator new.
size_t AllocationCount();

}  // namespace fenmo
