/*
 * Starts coroutine routines on a host component and steps the manual clock frame by frame to see
 * when each one resumes. A routine runs at once up to its first wait, and later frames resume it;
 * small probes or logs record the frame and the order. The host's life bounds the routine's:
 * deactivating or destroying the host ends it for good. Later tests cover stopping from inside,
 * nesting and waits for the end of a frame.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

struct Host : Component {};

// Filled in by a routine after its wait; -1 means it has not resumed. The routines below keep a
// reference to it across the wait, so it must outlive them.
struct Probe {
    int64_t resumedFrame = -1;
    double resumedAt = -1;
    bool finished = false;
};

Routine waitSeconds(Probe& p, double s) {
    co_await WaitSeconds(s);
    p.resumedFrame = Time::frameCount();
    p.resumedAt = Time::unscaledTime();
    p.finished = true;
}

Routine waitReal(Probe& p, double s) {
    co_await WaitSecondsRealtime(s);
    p.resumedFrame = Time::frameCount();
    p.finished = true;
}

Routine waitFrames(Probe& p, int n) {
    co_await WaitFrames(n);
    p.resumedFrame = Time::frameCount();
    p.finished = true;
}

class RoutineTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"routine"};
    // Declared after the runtime because creating the object needs one, and members are built in
    // order of declaration.
    Host* host = GameObject::create("host")->addComponent<Host>();
};

TEST_F(RoutineTest, WaitsExactFramesAndSeconds) {
    struct Case {
        const char* name;
        std::function<Routine(Probe&)> make;
        int64_t expectedFrame;
    };
    // Started before frame 1; each frame is 1/60 s.
    std::vector<Case> cases = {
        {"next frame", [](Probe& p) { return waitFrames(p, 1); }, 1},
        {"three frames", [](Probe& p) { return waitFrames(p, 3); }, 3},
        {"one second", [](Probe& p) { return waitSeconds(p, 1.0); }, 60},
        {"half second", [](Probe& p) { return waitSeconds(p, 0.5); }, 30},
        {"real second", [](Probe& p) { return waitReal(p, 1.0); }, 60},
    };
    for (auto& c : cases) {
        // A runtime of its own for each case starts the frame count afresh, so expectedFrame can
        // be an absolute number: 1.0 s at 1/60 s per frame is frame 60, 0.5 s is frame 30.
        testing_support::TestRuntime local{"routine-case"};
        Host* h = GameObject::create("h")->addComponent<Host>();
        Probe p;
        h->startRoutine(c.make(p));
        // Five frames to spare, so a routine that resumes late reports its wrong frame instead of
        // just counting as unfinished.
        local.frames(int(c.expectedFrame) + 5);
        EXPECT_TRUE(p.finished) << c.name;
        EXPECT_EQ(p.resumedFrame, c.expectedFrame) << c.name;
    }
}

TEST_F(RoutineTest, RunsSynchronouslyUpToFirstWait) {
    bool before = false, after = false;
    // The captures live in the lambda object, not in the coroutine's frame, so the lambda must
    // stay alive until the routine ends. Calling a temporary lambda here would leave the resumed
    // body with dangling captures.
    auto r = [&]() -> Routine {
        before = true;
        co_await nextFrame();
        after = true;
    };
    host->startRoutine(r());
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    t.frames(1);
    EXPECT_TRUE(after);
}

TEST_F(RoutineTest, ScaledWaitStallsAtTimeScaleZeroRealWaitDoesNot) {
    Probe scaled, real;
    host->startRoutine(waitSeconds(scaled, 1.0));
    host->startRoutine(waitReal(real, 1.0));
    Time::setTimeScale(0);
    t.seconds(2);
    EXPECT_FALSE(scaled.finished);
    EXPECT_TRUE(real.finished);
    Time::setTimeScale(1);
    // The scaled wait gained nothing during the two seconds at scale 0, so it still needs its full
    // second from here.
    t.seconds(1.1);
    EXPECT_TRUE(scaled.finished);
}

TEST_F(RoutineTest, NestedRoutineResumesCallerWhenDone) {
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await WaitFrames(2);
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer start");
        co_await inner();
        log.push_back("outer end");
    };
    host->startRoutine(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // Two frames are enough for both endings: the outer routine goes on in the same frame in which
    // the inner one finishes, with no extra frame between them.
    t.frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, EndsSilentlyWhenHostDeactivatedOrDestroyed) {
    Probe a, b;
    Host* other = GameObject::create("other")->addComponent<Host>();
    host->startRoutine(waitSeconds(a, 0.5));
    other->startRoutine(waitSeconds(b, 0.5));
    host->gameObject()->setActive(false);
    host->gameObject()->setActive(true);  // coming back does not revive it
    GameObject::destroy(other->gameObject());
    t.seconds(1);
    EXPECT_FALSE(a.finished);
    EXPECT_FALSE(b.finished);
    // The routines are gone from the scheduler, not merely paused, so a host that comes back finds
    // nothing to resume.
    EXPECT_EQ(t.runtime.routines().count(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveHostIsRefused) {
    host->gameObject()->setActive(false);
    Probe p;
    LogCapture log;
    RoutineHandle h = host->startRoutine(waitFrames(p, 1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Routine not started"));
}

TEST_F(RoutineTest, StopFromInsideItselfAndWaitUntil) {
    bool flag = false;
    int steps = 0;
    // Assigned when startRoutine returns, which is after the body has run to its first wait. The
    // body must therefore not use it before that wait, or it would still be empty.
    RoutineHandle self;
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        ++steps;
        // Stopping itself does not cut the body off on the spot: it runs on to the next co_await
        // and is not resumed from there, so steps stays at 1.
        host->stopRoutine(self);
        co_await nextFrame();
        ++steps;  // never reached
    };
    self = host->startRoutine(r());
    t.frames(3);
    EXPECT_EQ(steps, 0);
    flag = true;
    t.frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(t.runtime.routines().isRunning(self));
}

TEST_F(RoutineTest, EndOfFrameWaitRunsAfterUpdates) {
    std::vector<std::string> order;
    struct Updater : Component {
        std::vector<std::string>* order;
        void onUpdate() override { order->push_back("update"); }
    };
    auto* u = GameObject::create("u")->addComponent<Updater>();
    u->order = &order;
    auto r = [&]() -> Routine {
        co_await WaitEndOfFrame();
        order.push_back("end of frame");
    };
    host->startRoutine(r());
    t.frames(1);
    // The routine was started before the frame's update, so the order comes from the wait and not
    // from who was first.
    EXPECT_EQ(order, (std::vector<std::string>{"update", "end of frame"}));
}

}  // namespace

namespace {

struct Restarter : engine::Component {
    int runs = 0;
    engine::Routine again() {
        co_await engine::WaitEndOfFrame();
        ++runs;
        // The new routine runs at once to its own end-of-frame wait while the current end-of-frame
        // pass is still going. It has to be left for the next frame; if the same pass took it up,
        // the pass would never finish.
        startRoutine(again());  // re-arms itself at the end of each frame
    }
};

TEST(EndOfFrameRoutineTest, RoutineRestartedAtEndOfFrameRunsOncePerFrame) {
    testing_support::TestRuntime t{"eof-restart"};
    auto* r = engine::GameObject::create("r")->addComponent<Restarter>();
    r->startRoutine(r->again());
    t.frames(3);
    EXPECT_EQ(r->runs, 3);
}

}  // namespace
