#pragma once
// How many answers worker threads still owe a headless runtime, and a way to sleep until they are
// all in: the manual clock waits for them before each frame. Waiting blocks (no polling), so the
// main thread's CPU time measures its own work only.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

class AsyncCounter {
public:
    void add() { open_.fetch_add(1); }
    // Any thread; the last one wakes the waiter.
    void done() {
        if (open_.fetch_sub(1) == 1) {
            std::lock_guard lock(mutex_);
            idle_.notify_all();
        }
    }
    int open() const { return open_.load(); }
    // True once nothing is owed; false when the limit passes first.
    bool waitIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, limit, [this] { return open_.load() <= 0; });
    }

private:
    std::atomic<int> open_{0};
    std::mutex mutex_;
    std::condition_variable idle_;
};

}  // namespace engine
