/*
 * Holds the process-wide state behind the thread check: the on/off flag, the main thread's id and
 * the violation handler. The inline check in the header reads the flag, then compares ids, and
 * calls violation() only on a mismatch.
 */
#include "engine/core/MainThread.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::threads {

namespace detail {
#ifdef NDEBUG
std::atomic<bool> checking{false};
#else
std::atomic<bool> checking{true};
#endif
}  // namespace detail

namespace {
std::atomic<std::thread::id> g_main{};
std::mutex g_handlerMutex;
std::function<void(const char*)> g_handler;
}  // namespace

bool checking() { return detail::checking.load(std::memory_order_relaxed); }
void setChecking(bool on) { detail::checking.store(on, std::memory_order_relaxed); }

// Returns the previous id so that the caller can put it back later; a default id means no main
// thread.
std::thread::id setMainThread(std::thread::id id) { return g_main.exchange(id); }

// Without a runtime there is no main thread yet: nothing to check against.
bool onMainThread() {
    const std::thread::id main = g_main.load(std::memory_order_relaxed);
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

void setViolationHandler(std::function<void(const char*)> handler) {
    std::lock_guard lock(g_handlerMutex);
    g_handler = std::move(handler);
}

void violation(const char* operation) {
    std::function<void(const char*)> handler;
    {
        std::lock_guard lock(g_handlerMutex);
        // Copied so the handler runs with the mutex released and may itself call
        // setViolationHandler() without deadlock. If it returns, so does violation(), and the
        // checked operation goes ahead.
        handler = g_handler;
    }
    if (handler) {
        handler(operation);
        return;
    }
    std::fprintf(stderr, "Main thread: %s called from another thread\n", operation);
    std::abort();
}

}  // namespace engine::threads
