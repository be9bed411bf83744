// Frame pacing on readings of a counter that behaves, runs backwards or jumps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FramePacer.h"

using engine::FramePacer;

namespace {
constexpr double kFrame = 1.0 / 60;
}

TEST(FramePacer, DeltasFollowTheCounterButNeverRunBackwardsOrLeap) {
    struct Case {
        const char* what;
        double previous, now, expected;
    };
    const Case cases[] = {
        {"a normal frame", 10.0, 10.0 + kFrame, kFrame},
        {"a slow frame is real time", 10.0, 10.3, 0.3},
        {"backwards: one normal frame", 10.0, 9.5, kFrame},
        {"a jump: one normal frame", 10.0, 4000.0, kFrame},
    };
    for (const Case& c : cases) {
        FramePacer p;
        EXPECT_DOUBLE_EQ(p.delta(c.previous, 60), kFrame) << "first reading";
        EXPECT_NEAR(p.delta(c.now, 60), c.expected, 1e-9) << c.what;
    }
}

TEST(FramePacer, WaitsReachEachDeadlineOneFrameApart) {
    FramePacer p;
    EXPECT_EQ(p.wait(1.0, 60), 0) << "the first frame sets the schedule";
    EXPECT_NEAR(p.wait(1.005, 60), kFrame - 0.005, 1e-9) << "5 ms of work: wait out the rest";
    // The next frame started at its deadline; late work shortens the wait, never the schedule.
    EXPECT_NEAR(p.wait(1.0 + kFrame + 0.012, 60), kFrame - 0.012, 1e-9);
    EXPECT_EQ(p.wait(1.0 + 3 * kFrame + 0.001, 60), 0) << "just late: no wait";
    // Over a frame late: a fresh schedule rather than a rush of frames to catch up.
    EXPECT_EQ(p.wait(2.0, 60), 0);
    EXPECT_NEAR(p.wait(2.004, 60), kFrame - 0.004, 1e-9);
}

TEST(FramePacer, ACounterThatRunsBackwardsNeverWaitsLongerThanAFrame) {
    FramePacer p;
    p.wait(5.0, 60);
    EXPECT_LE(p.wait(4.99, 60), kFrame) << "a little back";
    EXPECT_EQ(p.wait(1.0, 60), 0) << "far back: a fresh schedule";
    EXPECT_NEAR(p.wait(1.002, 60), kFrame - 0.002, 1e-9);
}

TEST(FramePacer, SwitchesBetweenTheFullAndTheAmbientRate) {
    constexpr double kCalm = 1.0 / 30;
    struct Step {
        double start, end;  // readings at the frame's start (delta) and when its work is done (wait)
        int fps;
        double wait;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Each case starts on a schedule at 60 fps: a frame from 1.0 to 1.004 set the deadline 1.0 + kFrame.
    const Case cases[] = {
        {"calm: the next frame ends a calm period after it began",
         {{1.0 + kFrame, 1.0 + kFrame + 0.004, 30, kCalm - 0.004},
          {1.0 + kFrame + kCalm, 1.0 + kFrame + kCalm + 0.003, 30, kCalm - 0.003}}},
        {"back to the full rate in the frame that asks",
         {{1.0 + kFrame, 1.0 + kFrame + 0.004, 30, kCalm - 0.004},
          {1.0 + kFrame + kCalm, 1.0 + kFrame + kCalm + 0.004, 60, kFrame - 0.004},
          {1.0 + 2 * kFrame + kCalm, 1.0 + 2 * kFrame + kCalm + 0.002, 60, kFrame - 0.002}}},
        {"woken early by a tap: a full frame from its start",
         {{1.0 + kFrame, 1.0 + kFrame + 0.004, 30, kCalm - 0.004},
          {1.0 + kFrame + 0.010, 1.0 + kFrame + 0.013, 60, kFrame - 0.003}}},
        {"woken early by another event: still calm, a calm frame from its start",
         {{1.0 + kFrame, 1.0 + kFrame + 0.004, 30, kCalm - 0.004},
          {1.0 + kFrame + 0.010, 1.0 + kFrame + 0.013, 30, kCalm - 0.003}}},
        {"a calm frame over a calm period late: a fresh schedule",
         {{1.0 + kFrame, 1.0 + kFrame + 0.004, 30, kCalm - 0.004},
          {1.0 + kFrame + kCalm, 1.0 + kFrame + 3.5 * kCalm, 30, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer p;
        p.delta(1.0, 60);
        ASSERT_EQ(p.wait(1.004, 60), 0);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            p.delta(s.start, s.fps);
            EXPECT_NEAR(p.wait(s.end, s.fps), s.wait, 1e-9) << "frame " << i + 1;
        }
    }
}
