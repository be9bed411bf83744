#pragma once
// Work that stand-in services do off the main thread, and the way their answers come back.
//
// The runtime owns one small worker pool (started on first use, joined when the runtime ends) and
// one main-thread queue, drained at the start of each frame's input phase. A service hands a job to
// `AsyncWork::run` on the main thread; the job runs on a worker and posts its answer to the queue it
// was given, so game code only ever sees answers on the main thread. A job holds a ticket from the
// moment it is handed over until it returns; a headless runtime waits for open tickets before each
// frame, so on the manual clock an answer lands on the frame after it was asked for and a seeded
// headless run is repeatable. Real backends never wait. A job that will never answer (a simulated
// hang) simply returns without posting.
//
// When no worker can be started (the system refuses a thread), the job does not run and its
// `cannotStart` callback is posted to the main queue with the reason: an error answer, never an
// escaped exception.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AsyncCounter.h"
#include "engine/core/CallbackQueue.h"

namespace engine {

class WorkerPool {
public:
    explicit WorkerPool(int maxThreads = 2);
    ~WorkerPool();  // wakes sleeping jobs, runs the jobs still queued, joins the workers
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues `job`; starts a worker when fewer than the maximum run. False (with the reason) when no
    // worker exists and none can be started: the job is dropped.
    bool submit(std::function<void()> job, std::string* error = nullptr);

    // For jobs: waits `seconds` unless the pool shuts down first. False on shut-down.
    bool sleepFor(double seconds);
    bool stopping() const { return stopping_.load(); }

    int threadCount() const;
    // Tests: make every later thread start fail, as a system out of threads would.
    void refuseThreadStarts(bool refuse) { refuseStarts_.store(refuse); }

private:
    void workerLoop();

    const int maxThreads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;   // idle workers
    std::condition_variable sleep_;  // jobs in sleepFor
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> refuseStarts_{false};
};

class AsyncWork {
public:
    class Ticket {
    public:
        explicit Ticket(std::shared_ptr<AsyncCounter> counter) : counter_(std::move(counter)) { counter_->add(); }
        ~Ticket() { release(); }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        void release() {
            if (counter_) counter_->done();
            counter_.reset();
        }

    private:
        std::shared_ptr<AsyncCounter> counter_;
    };

    // All of these on the main thread, on the current runtime.
    // Runs `job` on the runtime's worker pool. `cannotStart(reason)` is posted instead when no worker
    // can be started.
    static void run(std::function<void()> job, std::function<void(const std::string& reason)> cannotStart);
    // The queue a job posts its answer to; capture it when handing the job over.
    static std::shared_ptr<CallbackQueue> mainQueue();
    static WorkerPool& pool();

    // A ticket held by hand, for work that is not a pool job (a test's own thread).
    static std::shared_ptr<Ticket> begin();
    static int pending();
    // Blocks until no ticket is open or the limit passes; false on time-out.
    static bool waitIdle(std::chrono::milliseconds limit);
};

}  // namespace engine
