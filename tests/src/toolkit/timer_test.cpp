/*
 * Tests the Timer countdown and the DelayCallMaster routines by stepping a test runtime through
 * simulated seconds and frames. Both run as routines on a host component, so they stop when the
 * host is destroyed or switched off. The fixture creates that host and notes the start time, and
 * callbacks record values and moments that are compared afterwards. Tests that change the time
 * scale set it back to 1 at the end.
 */
#include "src/toolkit/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/toolkit/DelayCallMaster.h"
#include "support/TestRuntime.h"

using engine::Time;
using JRB::Common::DelayCallMaster;
using JRB::Common::Timer;

namespace {

// Has no behaviour of its own; it only gives routines a component to run on.
struct Host : engine::Component {};

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        obj = engine::GameObject::create("host");
        host = obj->addComponent<Host>();
        t0 = Time::unscaledTime();
    }
    // Uses unscaled time, so recorded moments do not depend on the time scale.
    double now() const { return Time::unscaledTime() - t0; }

    testing_support::TestRuntime t{"timer"};
    engine::GameObject* obj = nullptr;
    Host* host = nullptr;
    double t0 = 0;
};

struct Report {
    int value;
    double at;
};

// The pause lasts from 2.5 to 5.5 and the next report comes at 6.5, not 6. The half second counted
// before the pause is lost and a full second is waited again, so the whole count takes 8.5 seconds
// instead of 8.
TEST_F(TimeTest, PauseMidSecondDelaysTheCountAsInTheExample) {
    Timer timer(host);
    std::vector<Report> reports;
    double doneAt = -1;
    timer.OnTimeChange = [&](int v) { reports.push_back({v, now()}); };
    timer.OnDone = [&] { doneAt = now(); };
    timer.Start(5);
    t.seconds(2.5);
    timer.PauseClock = true;
    t.seconds(3);
    timer.PauseClock = false;
    t.seconds(4);
    const std::vector<Report> expected = {{5, 0}, {4, 1}, {3, 2}, {2, 6.5}, {1, 7.5}, {0, 8.5}};
    ASSERT_EQ(reports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reports[i].value, expected[i].value);
        // Reports can only fall on frames, hence the tolerance.
        EXPECT_NEAR(reports[i].at, expected[i].at, 0.05) << "report " << reports[i].value;
    }
    EXPECT_NEAR(doneAt, 8.5, 0.05);
    EXPECT_FALSE(timer.IsRunning);
}

TEST_F(TimeTest, StartFromZeroNotifiesAtOnceInOrder) {
    Timer timer(host);
    std::vector<std::string> seen;
    timer.OnStart = [&] { seen.push_back("start"); };
    timer.OnTimeChange = [&](int v) { seen.push_back("time " + std::to_string(v)); };
    timer.OnDone = [&] { seen.push_back("done"); };
    // No frame is run after this call, so all three callbacks have to come from inside Start.
    timer.Start(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "time 0", "done"}));
    EXPECT_FALSE(timer.IsRunning);
}

// In each case the count stops with 3 as the last report. Stop sets the time to 0 without
// reporting it, and five more seconds must bring neither another value nor a second OnDone.
TEST_F(TimeTest, StopEndsTheCountDown) {
    struct Case {
        const char* what;
        bool fromCallback;
        bool callDone;
        int doneCalls;
    };
    for (const Case c : {Case{"stop(true)", false, true, 1}, Case{"stop(false)", false, false, 0},
                         Case{"stop(true) from OnTimeChange", true, true, 1}}) {
        SCOPED_TRACE(c.what);
        Timer timer(host);
        int done = 0;
        std::vector<int> values;
        timer.OnDone = [&] { ++done; };
        timer.OnTimeChange = [&](int v) {
            values.push_back(v);
            // Stops the timer from within its own callback, at the 2 second mark, so the countdown
            // must notice the stop when the callback returns.
            if (c.fromCallback && v == 3) timer.Stop(c.callDone);
        };
        timer.Start(5);
        t.seconds(2.2);
        if (!c.fromCallback) timer.Stop(c.callDone);
        EXPECT_FALSE(timer.IsRunning);
        EXPECT_EQ(timer.CurrentTime(), 0);
        t.seconds(5);
        EXPECT_EQ(done, c.doneCalls);
        EXPECT_EQ(values, (std::vector<int>{5, 4, 3}));
    }
}

TEST_F(TimeTest, RestartWhileRunningDoesNotFinishTheOldCountDown) {
    Timer timer(host);
    int done = 0;
    std::vector<int> values;
    timer.OnDone = [&] { ++done; };
    timer.OnTimeChange = [&](int v) { values.push_back(v); };
    timer.Start(3);
    t.seconds(1.5);
    timer.Start(2);
    t.seconds(3);
    // The first count reports 3 and 2 before it is replaced at 1.5 seconds. The second then
    // reports 2, 1 and 0, and only that one raises OnDone.
    EXPECT_EQ(values, (std::vector<int>{3, 2, 2, 1, 0}));
    EXPECT_EQ(done, 1);
}

TEST_F(TimeTest, UnscaledCountDownRunsWhileTheGameIsFrozen) {
    Time::setTimeScale(0);
    Timer scaled(host), unscaled(host);
    scaled.Start(2);
    unscaled.Start(2, true);
    t.seconds(2.1);
    // Still at its start value, since scaled time does not advance at scale 0.
    EXPECT_EQ(scaled.CurrentTime(), 2);
    EXPECT_EQ(unscaled.CurrentTime(), 0);
    Time::setTimeScale(1);
}

TEST_F(TimeTest, DestroyedHostEndsTheCountDownSilently) {
    Timer timer(host);
    int calls = 0;
    timer.OnTimeChange = [&](int) { ++calls; };
    timer.OnDone = [&] { ++calls; };
    timer.Start(3);
    engine::GameObject::destroy(obj);
    t.seconds(4);
    // The single call is the report of 3 made inside Start; the lost host brings no further
    // reports and no OnDone.
    EXPECT_EQ(calls, 1);
    int done = 0;
    timer.OnDone = [&] { ++done; };
    timer.Stop(true);
    EXPECT_EQ(done, 1) << "Stop still raises OnDone when asked";
    EXPECT_EQ(timer.CurrentTime(), 0);
}

// Calls come at 0, 0.5 and 1.0 seconds with indices from 0, and the routine waits once more until
// 1.5. That is why it still runs at 1.4 and has ended at 1.6.
TEST_F(TimeTest, RepeatCallCountedCallsThenOneMoreWait) {
    std::vector<std::pair<int, double>> calls;
    auto h = host->startRoutine(DelayCallMaster::RepeatCall(0.5f, 3, [&](int n) { calls.push_back({n, now()}); }));
    t.seconds(1.4);
    EXPECT_TRUE(t.runtime.routines().isRunning(h));
    t.seconds(0.2);
    EXPECT_FALSE(t.runtime.routines().isRunning(h)) << "ends timeRate after the third call";
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[size_t(i)].first, i);
        EXPECT_NEAR(calls[size_t(i)].second, 0.5 * i, 0.02);
    }
    // A count of 0 finishes inside startRoutine, without a call or a wait.
    auto none = host->startRoutine(DelayCallMaster::RepeatCall(0.5f, 0, [&](int) { FAIL(); }));
    EXPECT_FALSE(t.runtime.routines().isRunning(none));
}

TEST_F(TimeTest, EndlessRepeatCallsUntilItsHostGoes) {
    int withIndex = -1, plain = 0;
    host->startRoutine(DelayCallMaster::RepeatCall(1.0f, [&](int n) { withIndex = n; }));
    host->startRoutine(DelayCallMaster::RepeatCall(1.0f, [&] { ++plain; }));
    // The first call is made while the routine is being started, before any frame.
    EXPECT_EQ(withIndex, 0);
    EXPECT_EQ(plain, 1);
    // Just past 3 seconds, so the calls at 0, 1, 2 and 3 are in: last index 3, four calls.
    t.seconds(3.01);
    EXPECT_EQ(withIndex, 3);
    EXPECT_EQ(plain, 4);
    obj->setActive(false);
    t.seconds(3);
    EXPECT_EQ(plain, 4);
}

TEST_F(TimeTest, WaitAndDoScaledOrReal) {
    bool scaled = false, real = false;
    // At half speed one scaled second takes two real ones. The real wait is over by 1.05, and the
    // scaled one by 2.05.
    Time::setTimeScale(0.5f);
    host->startRoutine(DelayCallMaster::WaitAndDoIE(1.0f, [&] { scaled = true; }));
    host->startRoutine(DelayCallMaster::WaitAndDoIE(
        1.0f, [&] { real = true; }, true));
    t.seconds(1.05);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    t.seconds(1.0);
    EXPECT_TRUE(scaled);
    Time::setTimeScale(1);
    auto h = host->startRoutine(DelayCallMaster::WaitAndDoIE(0.1f, nullptr));
    t.seconds(0.2);
    EXPECT_FALSE(t.runtime.routines().isRunning(h)) << "a missing action is skipped";
}

TEST_F(TimeTest, WaitForFrameAndEndOfFrame) {
    std::vector<std::string> order;
    host->startRoutine(DelayCallMaster::WaitForFrame([&] { order.push_back("frame0"); }, 0));
    EXPECT_EQ(order, std::vector<std::string>{"frame0"}) << "frame <= 0 runs in the first step";
    host->startRoutine(DelayCallMaster::WaitForFrame([&] { order.push_back("frame2"); }, 2));
    t.frames(1);
    EXPECT_EQ(order.size(), 1u);
    t.frames(1);
    EXPECT_EQ(order.back(), "frame2");

    // Cleared so that the last comparison sees just the entries of one frame.
    order.clear();
    // The hook stays registered and refers to the local list, so no frame may run once the test
    // body has ended.
    t.runtime.addHook(engine::FramePhase::Draw, [&] { order.push_back("draw"); });
    host->startRoutine(DelayCallMaster::WaitForEndOfFrame([&] { order.push_back("end of frame"); }));
    EXPECT_TRUE(order.empty());
    t.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"draw", "end of frame"}));
}

}  // namespace
