// Heap policy on glibc. See HeapPolicy.h.
#include "engine/core/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::HeapPolicy {

void apply() {
#if defined(__GLIBC__)
    // A fixed threshold also switches off glibc's dynamic raising of it.
    mallopt(M_MMAP_THRESHOLD, int(kMapThreshold));
    // The main thread, the picture worker and the service workers: each extra heap keeps its own
    // free space, so a few shared ones are enough.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void releaseFree() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine::HeapPolicy
