#pragma once
// The check that main-thread-only operations (the object tree, the settings store, draining the
// main queue) run on the main thread: the thread that made the current runtime. It is on in a
// build without NDEBUG and off otherwise unless `setChecking(true)` turns it on (the tests that
// exercise it do). A call from another thread while it is on goes to the violation handler, which
// by default prints the operation's name to stderr and aborts: the fault shows where it is made,
// not as a corrupted tree frames later. Off, a check costs one relaxed atomic load.
#include <atomic>
#include <functional>
#include <thread>

namespace engine::threads {

bool checking();
void setChecking(bool on);

// The runtime's constructor makes its thread the main one; its destructor gives back the previous.
std::thread::id setMainThread(std::thread::id id);
bool onMainThread();

// Tests: called with the operation's name instead of aborting (empty: the default).
void setViolationHandler(std::function<void(const char* operation)> handler);

void violation(const char* operation);

namespace detail {
extern std::atomic<bool> checking;
}

inline void expectMainThread(const char* operation) {
    if (detail::checking.load(std::memory_order_relaxed) && !onMainThread()) violation(operation);
}

}  // namespace engine::threads
