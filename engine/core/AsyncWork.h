#pragma once
// Answers that stand-in services compute on worker threads. A worker holds a ticket from the moment
// it is asked until its answer is posted; a headless runtime waits for open tickets before each
// frame, so on the manual clock an answer lands on the frame after it was asked for and a seeded
// headless run is repeatable. Real backends never wait. A worker that will not answer (a simulated
// hang) gives its ticket back first.
#include <atomic>
#include <chrono>
#include <memory>

namespace engine {

class AsyncWork {
public:
    class Ticket {
    public:
        explicit Ticket(std::shared_ptr<std::atomic<int>> counter) : counter_(std::move(counter)) { ++*counter_; }
        ~Ticket() { release(); }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        void release() {
            if (counter_) --*counter_;
            counter_.reset();
        }

    private:
        std::shared_ptr<std::atomic<int>> counter_;
    };

    // On the current runtime (main thread).
    static std::shared_ptr<Ticket> begin();
    static int pending();
    // Blocks until no ticket is open or the limit passes; false on time-out.
    static bool waitIdle(std::chrono::milliseconds limit);
};

}  // namespace engine
