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
