// Calm (only ambient animation runs) on the manual clock: what holds it, when it comes back, and
// the headless clock that follows it only when asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// The durations matter to the tests below: wave lasts 2 seconds, which is how long it holds calm
// when played once and the time its track stands at when resting. bob lasts 1 second and is played
// as a loop.
const char* kRig = R"({
  "name": "Tiny", "size": [100, 200],
  "parts": [{"name": "body", "parent": "", "position": [0, 50], "pivot": [0.5, 0], "size": [60, 80], "order": 1}],
  "skins": {"default": {}},
  "animations": {
    "wave": {"duration": 2, "keys": {"body": {"rotation": [[0, 0], [1, 20], [2, 0]]}}},
    "bob": {"duration": 1, "keys": {"body": {"offset": [[0, 0, 0], [1, 0, 10]]}}}
  }
})";

struct Host : Component {
    float alpha = 0;
};

// Tweens the host's alpha through a getter and a setter, and returns the tween so that the caller
// can still make it loop, kill it or nest it in a sequence. The lambdas keep the raw pointer, so
// the host must outlive the tween.
tween::TweenRef fade(Host* h, float to, float duration) {
    return tween::to(
        h, [h] { return h->alpha; }, [h](float v) { h->alpha = v; }, to, duration);
}

// Moves something frame by frame itself for a second, as particles do.
struct Drifter : Component {
    float age = 0;
    CalmHold calm{CalmSource::Motion};
    void onUpdate() override {
        age += Time::deltaTime();
        transform().setLocalPosition({age, 0, 0});
        // The hold is renewed on each update and dropped once age reaches 1, about 60 updates at
        // 1/60 s. The component goes on moving after that, but no longer counts as motion.
        calm.set(age < 1);
    }
};

Routine waitThenStop(double seconds) { co_await WaitSeconds(seconds); }

// Has no end, so it would hold calm for good as an ordinary routine; the case that uses it marks
// it ambient through setAmbient.
Routine blinkForever(Host* h) {
    for (;;) {
        co_await WaitSeconds(0.5);
        h->alpha = 1 - h->alpha;
    }
}

// A scene with one host component and one skeletal figure, idle past the quiet time.
struct World {
    // Members are built in this order: the runtime must exist before the scripted input attaches
    // to it and before the constructor creates objects.
    testing_support::TestRuntime t{"calm"};
    ScriptedInput input{t.runtime};
    Host* host = nullptr;
    SkeletonGraphic* figure = nullptr;

    World() {
        t.runtime.scenes().registerScene("Plain", [](Scene&) { GameObject::create("Thing"); });
        host = GameObject::create("Host")->addComponent<Host>();
        GameObject* g = GameObject::createUI("Figure");
        figure = g->addComponent<SkeletonGraphic>();
        figure->initialize(SkeletonData::parse(kRig, "art/tiny", "tiny"));
    }
    Calm& calm() { return t.runtime.calm(); }
    // A null reason means nothing holds calm. Turning it into text lets the tests compare it
    // directly and print it when they fail.
    std::string reason() { return calm().reason() ? calm().reason() : "calm"; }
};

}  // namespace

// Runs three kinds of endless loop at once: a yoyo tween, a restarting sequence and a looping
// animation. The checks at 1.9 and 2.1 seconds bracket the quiet time, so the loops must neither
// delay calm nor bring it early.
TEST(Calm, ComesAfterTheQuietTimeWhenOnlyEndlessLoopsRun) {
    World w;
    fade(w.host, 1, 0.5f)->setLoops(-1, tween::LoopType::Yoyo);
    auto seq = tween::sequence();
    // The loop count is set on the sequence; the scale tween inside it is finite on its own and
    // must not hold calm through its parent.
    seq->append(tween::scaleTo(&w.host->transform(), 1.2f, 0.4f))->setLoops(-1, tween::LoopType::Restart);
    w.figure->animationState().setAnimation(0, "bob", true);
    w.t.seconds(1.9);
    EXPECT_FALSE(w.calm().calm()) << "still inside the quiet time after start";
    w.t.seconds(0.2);
    EXPECT_TRUE(w.calm().calm()) << w.reason();
}

TEST(Calm, WhatHoldsItAndWhenItComesBack) {
    struct Case {
        const char* what;
        std::function<void(World&)> start;  // between two frames, once calm
        const char* holds;                  // the reason in the next frame; nullptr: stays calm
        // Counted from the start of the thing, loops and intervals included: three yoyo loops of
        // 0.2 s give 0.6, and a 0.3 s fade with a 0.3 s interval gives 0.6 too.
        double endsAfter;                   // seconds until calm again (0: not checked)
    };
    const Case cases[] = {
        {"an endless yoyo", [](World& w) { fade(w.host, 1, 0.5f)->setLoops(-1, tween::LoopType::Yoyo); }, nullptr, 0},
        {"a one-shot tween", [](World& w) { fade(w.host, 1, 0.5f); }, "tweens", 0.5},
        {"three yoyo loops", [](World& w) { fade(w.host, 1, 0.2f)->setLoops(3, tween::LoopType::Yoyo); }, "tweens",
         0.6},
        {"a delayed call", [](World&) { tween::delayedCall(1, [] {}); }, "tweens", 1.0},
        {"a one-shot tween killed at once", [](World& w) { fade(w.host, 1, 5)->kill(); }, nullptr, 0},
        {"a finite sequence",
         [](World& w) {
             auto s = tween::sequence();
             s->append(fade(w.host, 1, 0.3f))->appendInterval(0.3f);
         },
         "tweens", 0.6},
        {"an endless sequence",
         [](World& w) {
             auto s = tween::sequence();
             s->append(fade(w.host, 1, 0.3f))->appendCallback([] {})->setLoops(-1, tween::LoopType::Yoyo);
         },
         nullptr, 0},
        {"an animation that ends", [](World& w) { w.figure->animationState().setAnimation(0, "wave", false); },
         "animations", 2.0},
        {"a looping animation", [](World& w) { w.figure->animationState().setAnimation(0, "bob", true); }, nullptr, 0},
        {"an animation switched off midway",
         [](World& w) {
             // The animation is finite and would hold calm for 2 seconds, but an inactive figure
             // no longer plays it, so the hold has to go with the deactivation.
             w.figure->animationState().setAnimation(0, "wave", false);
             w.figure->gameObject()->setActive(false);
         },
         nullptr, 0},
        {"a routine waiting a second", [](World& w) { w.host->startRoutine(waitThenStop(1)); }, "routines", 1.0},
        {"an ambient routine",
         [](World& w) { w.t.runtime.routines().setAmbient(w.host->startRoutine(blinkForever(w.host))); }, nullptr, 0},
        {"a component moving things itself", [](World&) { GameObject::create("Drift")->addComponent<Drifter>(); },
         "motion", 1.0},
        {"a tap",
         [](World& w) {
             w.input.tap(ScriptedInput::Target::screen({100, 900}));
         },
         "input", Calm::kIdleSeconds + 1.0 / 60},
        {"a key", [](World& w) { w.input.key('a'); }, "input", Calm::kIdleSeconds + 1.0 / 60},
        {"a scene load", [](World& w) { w.t.runtime.scenes().loadScene("Plain"); }, "scene load", Calm::kIdleSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that no hold or input time carries over from the case
        // before.
        World w;
        w.t.seconds(Calm::kIdleSeconds + 0.1);
        ASSERT_TRUE(w.calm().calm()) << w.reason();
        c.start(w);
        w.t.frames(1);
        EXPECT_EQ(w.reason(), c.holds ? c.holds : "calm") << "in the frame it starts";
        if (c.endsAfter > 0) {
            // One frame has already run. For a 0.5 s tween this adds 28 frames, making 29 of 30,
            // so the hold must still be there; the three frames after that reach 32, past the end.
            w.t.seconds(c.endsAfter - 2.0 / 60);
            EXPECT_EQ(w.reason(), c.holds) << "just before it ends";
            w.t.frames(3);
            EXPECT_TRUE(w.calm().calm()) << w.reason();
        }
    }
}

TEST(Calm, AHeldPointerHoldsItAndTheQuietTimeCountsFromTheRelease) {
    World w;
    LogCapture log;
    w.t.seconds(Calm::kIdleSeconds + 0.1);
    ASSERT_TRUE(w.calm().calm());
    w.input.press(ScriptedInput::Target::screen({500, 500}));
    // Far longer than the quiet time, so a pointer that counted just at the moment of the press
    // would have let calm return by now.
    w.t.seconds(5);
    EXPECT_EQ(w.reason(), "input") << "held without moving";
    w.input.release(ScriptedInput::Target::screen({500, 500}));
    // Three frames short of the quiet time, counted from the release; the 0.1 s that follows ends
    // three frames past it.
    w.t.seconds(Calm::kIdleSeconds - 0.05);
    EXPECT_EQ(w.reason(), "input");
    w.t.seconds(0.1);
    EXPECT_TRUE(w.calm().calm());
    EXPECT_TRUE(log.contains(LogLevel::Debug, "Frames: busy (input)"));
    EXPECT_TRUE(log.contains(LogLevel::Debug, "Frames: calm"));
}

TEST(Calm, CountsStayTrueThroughReusedTweensAndNesting) {
    World w;
    w.t.seconds(Calm::kIdleSeconds + 0.1);
    // Tweens appended to a sequence count once, through it; the pool reuses the finished ones.
    for (int round = 0; round < 3; ++round) {
        auto s = tween::sequence();
        // The fade and the move are children of the sequence, so the count is 1 and not 3. It is
        // read before a frame has run: making a tween takes the hold at once.
        s->append(fade(w.host, 1, 0.1f))->join(tween::moveTo(&w.host->transform(), {1, 0, 0}, 0.1f));
        EXPECT_EQ(w.calm().held(CalmSource::Tweens), 1);
        w.t.seconds(0.2);
        EXPECT_EQ(w.calm().held(CalmSource::Tweens), 0);
    }
    auto endless = fade(w.host, 0, 1);
    EXPECT_EQ(w.calm().held(CalmSource::Tweens), 1);
    endless->setLoops(-1);
    // The plain fade took a hold when it was made, and setLoops(-1) has to give it back straight
    // away, without waiting for a frame.
    EXPECT_EQ(w.calm().held(CalmSource::Tweens), 0) << "made endless after it was made";
    // The endless fade is the one tween left, as the sequences have finished. It holds nothing any
    // more, so killing it must not lower the count a second time; the count stays at 0.
    EXPECT_EQ(tween::killAll(), 1);
    w.t.frames(1);
    EXPECT_EQ(w.calm().held(CalmSource::Tweens), 0);
    EXPECT_TRUE(w.calm().calm()) << w.reason();
}

TEST(Calm, TheHeadlessClockFollowsTheAmbientRateOnlyWhenAsked) {
    struct Case {
        const char* what;
        // The rate asked for while calm; 0 asks for none and leaves the delta at 1/60 s.
        int ambientFps;
        bool calm;
        double delta;
    };
    const Case cases[] = {
        {"not asked, calm", 0, true, 1.0 / 60},
        {"asked, calm", 30, true, 1.0 / 30},
        {"asked, busy", 30, false, 1.0 / 60},
        {"asked for the full rate", 60, true, 1.0 / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        BackendOptions o;
        o.ambientFps = c.ambientFps;
        HeadlessBackend b(o);
        // Ten seconds outlast the run below, so this tween still holds calm when the delta is
        // read.
        if (!c.calm) fade(w.host, 1, 10);
        w.t.seconds(Calm::kIdleSeconds + 0.1);
        EXPECT_DOUBLE_EQ(b.frameDelta(), c.delta);
    }
}

TEST(Calm, AnAmbientLoopKeepsItsSpeedAtTheLowerRate) {
    // Deltas follow the frame interval, so a yoyo reaches its ends at the same times at 30 fps.
    World w;
    // Linear easing makes alpha equal to the time within a loop, so the expected values can be
    // worked out by hand.
    fade(w.host, 1, 1)->setLoops(-1, tween::LoopType::Yoyo)->setEase(tween::Ease::Linear);
    w.t.seconds(Calm::kIdleSeconds + 0.5);  // halfway through the third loop (forwards)
    ASSERT_TRUE(w.calm().calm());
    EXPECT_NEAR(w.host->alpha, 0.5f, 1e-3);
    w.t.runtime.advance(0.3, 1.0 / 30);
    EXPECT_NEAR(w.host->alpha, 0.8f, 1e-3);
    // 18 frames of 1/30 s. From 0.8 the fade needs 0.2 s to reach 1 and spends the other 0.4 s
    // going back, which gives 0.6.
    w.t.runtime.advance(0.6, 1.0 / 30);
    EXPECT_NEAR(w.host->alpha, 0.6f, 1e-3) << "on its way back";
}

// Rest: a screen that allows it settles after the idle time, then draws nothing until input.
TEST(Calm, RestSettlesLoopsDrawsNothingAndInputWakesItInTheSameFrame) {
    World w;
    int draws = 0;
    // Counts the frames that reach the draw phase, which is how the test tells a resting frame
    // from a drawn one.
    w.t.runtime.addHook(FramePhase::Draw, [&] { ++draws; });
    fade(w.host, 1, 0.5f)->setLoops(-1, tween::LoopType::Yoyo);
    w.figure->animationState().setAnimation(0, "wave", true);
    w.calm().setRestSeconds(10);
    // Past the 10 seconds set above, so the missing permission is all that keeps the runtime from
    // winding down.
    w.t.seconds(12);
    EXPECT_FALSE(w.calm().windingDown()) << "no screen allows rest";
    w.calm().allowRest();
    w.t.seconds(0.3);
    EXPECT_TRUE(w.calm().windingDown());
    EXPECT_FALSE(w.calm().resting()) << "the wave plays to the end of its cycle first";
    // The wave is about 0.3 s into a 2 s cycle when winding down is seen, so it needs some 1.7 s
    // more; two seconds cover that.
    w.t.seconds(2);
    ASSERT_TRUE(w.calm().resting()) << w.reason();
    const float alpha = w.host->alpha;
    const int drawn = draws;
    w.t.seconds(20);
    EXPECT_EQ(draws, drawn) << "nothing drawn while resting";
    EXPECT_EQ(w.host->alpha, alpha) << "endless loops stand still";
    // Exactly the duration: the track stops on its last moment and does not wrap round to 0.
    EXPECT_EQ(w.figure->animationState().current(0)->animationTime(), 2.0f) << "the cycle's end is held";

    w.input.key(32);
    w.t.frames(1);
    EXPECT_FALSE(w.calm().resting());
    EXPECT_EQ(draws, drawn + 1) << "the frame of the key is drawn";
    w.t.seconds(0.5);
    EXPECT_NE(w.host->alpha, alpha) << "awake, the loops go on";
    // Settling at the end of a cycle must not turn the looping track into one that plays once.
    EXPECT_TRUE(w.figure->animationState().current(0)->loop);

    // Something that ends starts while resting: drawn while it runs, then rest again.
    w.t.seconds(12);
    ASSERT_TRUE(w.calm().resting());
    const int before = draws;
    // The endless yoyo drives the same alpha, so the exact 0.25 below also requires that it does
    // not write over the value when this tween ends.
    fade(w.host, 0.25f, 0.5f);
    w.t.seconds(1);
    EXPECT_GT(draws, before);
    EXPECT_FLOAT_EQ(w.host->alpha, 0.25f);
    // About four seconds after the tween began, well under the 10 set above: activity without
    // input must not start the whole idle time again.
    w.t.seconds(3);
    EXPECT_TRUE(w.calm().resting()) << w.reason();
    // Takes back the permission given by allowRest() above.
    w.calm().allowRest(-1);
}
