#pragma once
// A first-in-first-out queue of callbacks that any thread may add to and one thread drains. The
// lock is held only for a single add or remove, never while a callback runs, so a callback may
// queue more work (it runs in the same drain) and a worker never waits for game code.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class CallbackQueue {
public:
    // From any thread. An empty callback is ignored.
    void post(std::function<void()> callback);
    // On the owning thread: runs callbacks in the order they were added until the queue is empty,
    // including callbacks that a running callback adds. Returns how many ran.
    int drain();
    std::size_t size() const;
    void clear();

private:
    bool pop(std::function<void()>& out);
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> items_;
};

}  // namespace engine
