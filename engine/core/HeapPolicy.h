#pragma once
// How the process's heap gives memory back to the system (glibc; elsewhere these do nothing).
//
// Pictures are multi-megabyte pixel buffers made and freed all through a run, some on a worker
// thread. Left to itself glibc raises its mmap threshold to the size of the first large block
// freed, and from then on keeps such blocks inside heaps that never shrink: the resident set ends
// at the high-water mark of every picture ever held, plus the fragments between them.
#include <cstddef>

namespace engine::HeapPolicy {

// Process start-up, before any threads: large blocks are always mapped on their own (and so
// unmapped when freed), and threads share a few heaps instead of one each.
void apply();

// Hands the free pages inside the heaps back to the system (after a scene load: the old scene's
// objects and pictures are gone by then). Cheap enough for a load, not for every frame.
void releaseFree();

// Blocks of at least this size are mapped on their own.
constexpr size_t kMapThreshold = 256 * 1024;

}  // namespace engine::HeapPolicy
