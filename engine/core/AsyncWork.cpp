/*
 * Runs jobs on a small set of worker threads and ties each one to a ticket that counts as open
 * work. AsyncWork::run takes a ticket, wraps the job with it and submits the wrapper; a worker
 * runs it and then destroys it, which gives the ticket back. The queue, the thread list and the
 * idle count share one mutex, which is released while a job runs.
 */
#include "engine/core/AsyncWork.h"

#include <system_error>

#include "engine/core/Runtime.h"

namespace engine {

WorkerPool::WorkerPool(int maxThreads) : maxThreads_(maxThreads < 1 ? 1 : maxThreads) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex although it is atomic: a worker that has just tested its wait
        // condition could otherwise miss the notify and sleep on, and the join would never return.
        stopping_.store(true);
    }
    wake_.notify_all();
    sleep_.notify_all();
    // Jobs still queued run now, with sleepFor cut short, so each can give its "shut down" answer.
    for (auto& t : threads_)
        if (t.joinable()) t.join();
}

bool WorkerPool::submit(std::function<void()> job, std::string* error) {
    std::unique_lock lock(mutex_);
    if (stopping_.load()) {
        if (error) *error = "the worker pool has shut down";
        return false;
    }
    jobs_.push_back(std::move(job));
    // An idle worker stays counted until it has woken and holds the lock, so the idle count is
    // compared with the whole queue. With one idle worker and an earlier job still waiting for it,
    // the queue is now 2 long, 1 >= 2 fails, and a second thread is started if the maximum allows.
    if (idle_ >= int(jobs_.size()) || int(threads_.size()) >= maxThreads_) {
        lock.unlock();
        wake_.notify_one();
        return true;
    }
    std::string reason;
    try {
        if (refuseStarts_.load())
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        threads_.emplace_back([this] { workerLoop(); });
        return true;
    } catch (const std::system_error& e) {
        reason = std::string("no worker thread: ") + e.what();
    }
    if (!threads_.empty()) return true;  // a running worker takes the job later
    // The lock was held since the push, so the last entry is still this job. It is destroyed after
    // the unlock because its captures may run code of their own.
    std::function<void()> orphan = std::move(jobs_.back());
    jobs_.pop_back();
    lock.unlock();
    orphan = nullptr;
    if (error) *error = reason;
    return false;
}

void WorkerPool::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_.load() || !jobs_.empty(); });
        --idle_;
        // Stopping alone does not end a worker; it leaves only once the queue is empty.
        if (jobs_.empty()) return;  // stopping, nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        job = nullptr;  // its ticket is given back once the answer is posted
        lock.lock();
    }
}

bool WorkerPool::sleepFor(double seconds) {
    if (seconds <= 0) return !stopping_.load();
    std::unique_lock lock(mutex_);
    // wait_for returns the condition's value, true when stopping, hence the negation. The lock is
    // released during the wait, so sleeping jobs don't block submit.
    return !sleep_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
}

int WorkerPool::threadCount() const {
    std::lock_guard lock(mutex_);
    return int(threads_.size());
}

void AsyncWork::run(std::function<void()> job, std::function<void(const std::string&)> cannotStart) {
    auto queue = mainQueue();
    // This local copy lives until run returns, after any cannotStart post, so a waiter can't see
    // zero open tickets before that answer is queued.
    auto ticket = begin();
    std::string error;
    bool queued = pool().submit([job = std::move(job), ticket] { job(); }, &error);
    if (!queued && cannotStart) queue->post([cannotStart = std::move(cannotStart), error] { cannotStart(error); });
}

std::shared_ptr<CallbackQueue> AsyncWork::mainQueue() { return Runtime::current().mainQueue(); }

WorkerPool& AsyncWork::pool() { return Runtime::current().workers(); }

std::shared_ptr<AsyncWork::Ticket> AsyncWork::begin() {
    return std::make_shared<Ticket>(Runtime::current().asyncCounter());
}

int AsyncWork::pending() { return Runtime::current().asyncCounter()->open(); }

bool AsyncWork::waitIdle(std::chrono::milliseconds limit) { return Runtime::current().asyncCounter()->waitIdle(limit); }

}  // namespace engine
