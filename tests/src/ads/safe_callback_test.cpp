/*
 * Drives the callback queue of one component through simulated frames: callbacks go in from a
 * worker thread, from a running callback or with a delay, and come out when the test advances
 * frames. The queue is drained on the thread that runs the frames, in the order of queueing.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/ads/SafeCallBack.h"
#include "support/TestRuntime.h"

using namespace JRB::Ads;

namespace {

struct SafeCallBackTest : ::testing::Test {
    testing_support::TestRuntime t{"safecb"};
    SafeCallBack* cb = engine::GameObject::create("Host")->addComponent<SafeCallBack>();
};

TEST_F(SafeCallBackTest, CallbackQueuedOnAWorkerRunsOnTheMainThreadInOrder) {
    const auto mainId = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread worker([this, &order, &ranOn] {
        for (int i = 0; i < 3; ++i)
            cb->SafeCallback([i, &order, &ranOn] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
    });
    // Joining first means all three callbacks are queued and the worker is gone, so the vectors
    // are never touched by two threads at once.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs on the worker";
    t.frames(2);
    ASSERT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : ranOn) EXPECT_EQ(id, mainId);
}

TEST_F(SafeCallBackTest, CallbackQueuedByADrainedCallbackRunsInTheSameFrame) {
    t.frames(1);  // the component has started and drains from now on
    int ran = 0;
    cb->SafeCallback([&] {
        ++ran;
        // Queued while the drain is under way; ran reaches 2 in one frame only if the drain also
        // takes late arrivals.
        cb->SafeCallback([&] { ++ran; });
    });
    t.frames(1);
    EXPECT_EQ(ran, 2);
    cb->SafeCallback({});  // an empty callback is ignored
    EXPECT_EQ(cb->callbackQueue()->size(), 0u);
}

TEST_F(SafeCallBackTest, DelayedCallbackWaitsRealTimeEvenWhenTheGameIsFrozen) {
    t.frames(1);
    engine::Time::setTimeScale(0);
    bool ran = false;
    cb->DelayCallback(2, [&] { ran = true; });
    // 1.9 s stays short of the 2 s delay; the next 0.2 s brings it to 2.1 s.
    t.seconds(1.9);
    EXPECT_FALSE(ran);
    t.seconds(0.2);
    EXPECT_TRUE(ran);
    bool zero = false;
    cb->DelayCallback(0, [&] { zero = true; });
    EXPECT_FALSE(zero) << "a zero delay waits for the next drain";
    t.frames(1);
    EXPECT_TRUE(zero);
}

}  // namespace
