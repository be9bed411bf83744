/*
 * Checks how background work is tied to the frame loop: open tickets and unfinished jobs hold back
 * a headless frame, and answers posted to the main queue run on the main thread within that frame.
 * Jobs share a small pool of workers that stops with the runtime. Results go into locals of the
 * test, which must outlive the jobs that refer to them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/AsyncWork.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

TEST(AsyncWorkTest, HeadlessFrameWaitsForAnOpenWorkerAnswer) {
    testing_support::TestRuntime t{"async"};
    std::atomic<bool> answered{false};
    // begin runs on the main thread while the closure is built, so the ticket is open before the
    // worker starts and pending is 1 without a race. Nothing releases it by hand; it goes with the
    // closure, after answered is set.
    std::thread worker([ticket = AsyncWork::begin(), &answered] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        answered = true;
    });
    EXPECT_EQ(AsyncWork::pending(), 1);
    t.frames(1);
    EXPECT_TRUE(answered) << "the next frame starts only after the answer";
    EXPECT_EQ(AsyncWork::pending(), 0);
    worker.join();
}

TEST(AsyncWorkTest, ReleasedTicketDoesNotHoldFrames) {
    testing_support::TestRuntime t{"async"};
    auto ticket = AsyncWork::begin();
    ticket->release();
    ticket->release();  // twice is harmless
    EXPECT_EQ(AsyncWork::pending(), 0);
    EXPECT_TRUE(AsyncWork::waitIdle(std::chrono::milliseconds(1)));
}

}  // namespace

namespace {

TEST(AsyncWorkTest, AnswerPostedOnAWorkerRunsOnTheMainThreadInTheNextInputPhase) {
    testing_support::TestRuntime t{"async"};
    const auto mainId = std::this_thread::get_id();
    std::thread::id workedOn, answeredOn;
    int answers = 0;
    auto queue = AsyncWork::mainQueue();
    AsyncWork::run(
        [queue, &workedOn, &answeredOn, &answers] {
            workedOn = std::this_thread::get_id();
            // These references lead to the test's own locals, not into the worker's closure, so
            // they stay good after the job is gone.
            queue->post([&] {
                answeredOn = std::this_thread::get_id();
                ++answers;
            });
        },
        {});
    t.frames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_NE(workedOn, mainId);
    EXPECT_EQ(answeredOn, mainId);
}

TEST(AsyncWorkTest, ManyJobsShareASmallPool) {
    testing_support::TestRuntime t{"async"};
    auto queue = AsyncWork::mainQueue();
    int answers = 0;
    for (int i = 0; i < 20; ++i) AsyncWork::run([queue, &answers] { queue->post([&answers] { ++answers; }); }, {});
    t.frames(1);
    EXPECT_EQ(answers, 20);
    EXPECT_LE(AsyncWork::pool().threadCount(), 2);
}

TEST(AsyncWorkTest, AThreadThatCannotStartIsAnErrorAnswer) {
    testing_support::TestRuntime t{"async"};
    AsyncWork::pool().refuseThreadStarts(true);
    bool ran = false;
    std::string error;
    AsyncWork::run([&ran] { ran = true; }, [&error](const std::string& reason) { error = reason; });
    EXPECT_EQ(AsyncWork::pending(), 0) << "a job that never runs holds no frame";
    t.frames(1);
    EXPECT_FALSE(ran);
    EXPECT_NE(error.find("no worker thread"), std::string::npos) << error;
}

TEST(AsyncWorkTest, ShutdownWakesSleepingJobsAndJoinsTheWorkers) {
    auto start = std::chrono::steady_clock::now();
    std::atomic<bool> cutShort{false};
    {
        testing_support::TestRuntime t{"async"};
        WorkerPool* pool = &AsyncWork::pool();
        // cutShort lives outside the block because the job may write it until the runtime has
        // stopped its workers. A false from sleepFor means it was woken early; the limit of 5
        // seconds below holds only if the sleep of 30 is cut or never begun.
        AsyncWork::run([pool, &cutShort] { cutShort = !pool->sleepFor(30); }, {});
        AsyncWork::pending();  // the job may or may not have started; either way the runtime ends now
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
