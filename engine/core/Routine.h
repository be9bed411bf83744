#pragma once
// Resumable routines on C++20 coroutines. A routine is created suspended; starting it on a host
// component runs it synchronously up to its first wait. The scheduler resumes routines once per
// frame after the per-frame hooks, and end-of-frame waits after drawing. A routine ends silently
// when its host is destroyed or deactivated (disabling only the component does not stop it).
//
//   Routine blink(Image* img) {
//       for (;;) { co_await WaitSeconds(0.5f); img->setEnabled(!img->enabled()); }
//   }
//   RoutineHandle h = startRoutine(blink(img));
//
// g++ 12 destroys some temporaries inside a co_await expression twice. A wait whose predicate
// captures anything with a destructor (a shared_ptr, a string) must be a named local:
//   WaitUntil ready([state] { return state->done; });   // state: a plain pointer
//   co_await ready;
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

enum class WaitKind { None, Frames, Seconds, RealSeconds, Until, While, EndOfFrame, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        int frames = 0;
        double seconds = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                p.done = true;
                if (p.parent) {
                    p.parent.promise().child = {};
                    p.parent.promise().wait = WaitKind::None;
                    return p.parent;  // the awaiting routine goes on in the same step
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    explicit operator bool() const { return bool(handle_); }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it as a nested step: the caller resumes when it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        caller.promise().wait = WaitKind::Child;
        caller.promise().child = handle_;
        handle_.promise().parent = caller;
        return handle_;  // run the child now, up to its first wait
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine step (or after n frames).
struct WaitFrames : detail::WaitBase {
    int n;
    explicit WaitFrames(int frames = 1) : n(frames) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Frames;
        h.promise().frames = n;
    }
};
inline WaitFrames nextFrame() { return WaitFrames(1); }

// Seconds of scaled game time (stalls while the time scale is 0).
struct WaitSeconds : detail::WaitBase {
    double s;
    explicit WaitSeconds(double seconds) : s(seconds) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().seconds = s;
    }
};

// Seconds of real time, whatever the time scale.
struct WaitSecondsRealtime : detail::WaitBase {
    double s;
    explicit WaitSecondsRealtime(double seconds) : s(seconds) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().seconds = s;
    }
};

// Checked from the next frame on, once per frame.
struct WaitUntil : detail::WaitBase {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = WaitKind::Until;
        h.promise().predicate = std::move(pred);
    }
};
struct WaitWhile : detail::WaitBase {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = WaitKind::While;
        h.promise().predicate = std::move(pred);
    }
};

// Resumes after drawing, at the end of the current frame.
struct WaitEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
};

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle start(Component* host, Routine routine);
    void stop(RoutineHandle h);
    void stopAll(Component* host);
    bool isRunning(RoutineHandle h) const;
    size_t count() const;
    // An ambient routine (an endless blink, a repeating check nobody sees) leaves the runtime's
    // calm alone; every other pending routine holds it.
    void setAmbient(RoutineHandle h, bool ambient = true);
    // Routines alive and not ambient, kept as they start and end.
    int pendingCount() const { return pending_; }

    void step();            // frame routine phase
    void stepEndOfFrame();  // after drawing
    void clear();

private:
    struct Entry {
        uint64_t id;
        Routine::Handle top;
        Component* host;
        Ref<Component> hostRef;
        int64_t startFrame;
        bool dead = false;
        bool ambient = false;
    };
    void advance(Entry& e, bool endOfFrame);
    void sweep();
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    int pending_ = 0;
};

}  // namespace engine
