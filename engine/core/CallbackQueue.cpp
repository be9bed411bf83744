/*
 * Guards a deque of callbacks with a mutex; drain takes them out one at a time through pop and
 * calls each with the lock released.
 */
#include "engine/core/CallbackQueue.h"

namespace engine {

void CallbackQueue::post(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(callback));
}

bool CallbackQueue::pop(std::function<void()>& out) {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return false;
    out = std::move(items_.front());
    items_.pop_front();
    return true;
}

int CallbackQueue::drain() {
    int ran = 0;
    std::function<void()> next;
    while (pop(next)) {
        ++ran;
        next();
        next = nullptr;  // release what it captured before the next one runs
    }
    return ran;
}

std::size_t CallbackQueue::size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void CallbackQueue::clear() {
    // Declared outside the locked block so the callbacks are destroyed after the unlock; a
    // captured object's destructor may then use this queue without deadlock.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(items_);
    }
}

}  // namespace engine
