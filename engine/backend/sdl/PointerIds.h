#pragma once
// Engine pointer ids for fingers: the first finger down takes 0 (the same id as the mouse, so a
// tap and a click look alike; the caller skips 0 while the mouse holds it), further fingers take the lowest free id
// from 1 on. An id is free again once its finger lifts. Limits: at most kMaxPointers at once; extra fingers are
// ignored. Dependencies: none (no SDL here, so it can be tested on its own).
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class PointerIds {
public:
    static constexpr int kMaxPointers = 10;

    // The id for a finger going down, not below `lowest`; -1 when every id is taken.
    int press(int64_t finger, int lowest = 0) {
        if (int id = find(finger); id >= 0) return id;
        for (int i = lowest; i < kMaxPointers; ++i)
            if (!used_[i]) {
                used_[i] = true;
                fingers_[i] = finger;
                return i;
            }
        return -1;
    }
    // The id of a finger that is down; -1 for an unknown finger.
    int find(int64_t finger) const {
        for (int i = 0; i < kMaxPointers; ++i)
            if (used_[i] && fingers_[i] == finger) return i;
        return -1;
    }
    // Frees and returns the finger's id; -1 for an unknown finger.
    int release(int64_t finger) {
        int id = find(finger);
        if (id >= 0) used_[id] = false;
        return id;
    }
    bool used(int id) const { return id >= 0 && id < kMaxPointers && used_[std::size_t(id)]; }
    void clear() { used_.fill(false); }

private:
    std::array<int64_t, kMaxPointers> fingers_{};
    std::array<bool, kMaxPointers> used_{};
};

}  // namespace engine
