#pragma once
// Counts heap allocations made through operator new, so benchmarks can report per-frame counts.
#include <cstdint>

namespace bench {
uint64_t allocationCount();
}
