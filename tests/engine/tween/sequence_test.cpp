/*
 * Builds timelines from tweens, intervals and callbacks, steps the runtime and checks in which
 * frame each part takes effect. Steps go at the end with append, beside the last appended one with
 * join, or at a fixed time with insert; the sequence then drives its children with its own delay,
 * loops, ease and clock. Most timing checks record Time::frameCount() inside callbacks and compare
 * it with frames worked out at 60 per second. A second group nests sequences in each other and
 * kills or completes them from within their own callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace engine::tween;
using tween_test::fade;
using tween_test::Fader;
using tween_test::makeFader;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"sequence"};
    // Holds name and frame in firing order, so one comparison checks both the timing and the order
    // of callbacks that share a frame.
    std::vector<std::pair<std::string, int64_t>> events;
    // The returned closure keeps its own copy of the name and records only when it fires. It also
    // holds the fixture pointer, so it must not run after the fixture is gone.
    std::function<void()> mark(std::string name) {
        return [this, name] { events.emplace_back(name, Time::frameCount()); };
    }
};

// The main menu's title timeline: callbacks at 0, 2, 4, 5.2 and 5.7 s with tweens inserted,
// appended and joined around them. At 60 fps each must fire in frame ceil(60 t).
TEST_F(SequenceTest, TitleTimelineLandsOnExactFrames) {
    Fader* logo = makeFader("logo", 0);
    Fader* home1 = makeFader("home1", 1);
    Fader* home2 = makeFader("home2", 0);
    GameObject* logoObj = logo->gameObject();
    auto seq = sequence();
    // Inserting the logo fade fills 0 to 2 s, so the appended interval runs to 4 s. The home1 fade
    // starts there, each join starts with it at 4 s, and all end at 5 s. The two intervals after
    // that put showPlay at 5.2 s and canClick at 5.7 s.
    seq->insertCallback(0, mark("stopAll"))
        ->insert(0, fade(logo, 1, 2)->setEase(Ease::InBack))
        ->insertCallback(2, mark("scary"))
        ->appendInterval(2)
        ->appendCallback(mark("bgm"))
        ->append(fade(home1, 0, 1))
        ->join(fade(home2, 1, 1))
        ->join(fade(logo, 0, 1))
        ->join(scaleTo(&logoObj->transform(), 0.8f, 1))
        ->join(moveTo(&logoObj->transform(), {3, 2, 0}, 1))
        ->appendInterval(0.2f)
        ->appendCallback(mark("showPlay"))
        ->appendInterval(0.5f)
        ->appendCallback(mark("canClick"))
        ->onComplete(mark("complete"));
    EXPECT_FLOAT_EQ(seq->duration(), 5.7f);
    EXPECT_TRUE(events.empty()) << "nothing fires while the sequence is built";

    t.frames(119);
    EXPECT_LT(logo->alpha, 1.0f);
    t.frames(1);
    EXPECT_EQ(logo->alpha, 1.0f);
    home1->alpha = 0.5f;  // changed before the fade-out reaches it: that fade starts from here
    t.frames(150);        // frame 270: 0.5 s into the fade-outs
    EXPECT_NEAR(home1->alpha, 0.5f * 0.25f, 1e-3f);  // OutQuad at 0.5 = 0.75 of the way
    EXPECT_NEAR(home2->alpha, 0.75f, 1e-3f);
    t.frames(30);
    EXPECT_EQ(home1->alpha, 0.0f);
    EXPECT_EQ(logo->alpha, 0.0f);
    EXPECT_EQ(logoObj->transform().localScale(), Vec3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(logoObj->transform().position(), Vec3(3, 2, 0));
    t.frames(100);

    // showPlay falls in frame 5.2 * 60 = 312 and canClick in 5.7 * 60 = 342. The sequence's own
    // completion shares that last frame but must come after its last callback.
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"stopAll", 1}, {"scary", 120}, {"bgm", 240}, {"showPlay", 312}, {"canClick", 342}, {"complete", 342}};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(seq);
}

TEST_F(SequenceTest, OvershootCarriesIntoTheNextStep) {
    Fader* f = makeFader("f", 0);
    auto seq = sequence();
    seq->append(fade(f, 1, 0.25f)->setEase(Ease::Linear))->append(fade(f, 3, 0.25f)->setEase(Ease::Linear));
    // Steps of 0.1 s do not divide 0.25 s, so the third step crosses the border between the two
    // fades. After two steps the first fade stands at 0.2 / 0.25 = 0.8.
    t.runtime.step(0.1);
    t.runtime.step(0.1);
    EXPECT_NEAR(f->alpha, 0.8f, 1e-5f);
    t.runtime.step(0.1);  // 0.05 s past the first step: 0.2 of the way from 1 to 3
    EXPECT_NEAR(f->alpha, 1.4f, 1e-5f);
    // The fifth step brings the total to 0.5 s, the end of the second fade.
    t.runtime.step(0.1);
    t.runtime.step(0.1);
    EXPECT_EQ(f->alpha, 3.0f);
    EXPECT_FALSE(seq);
}

TEST_F(SequenceTest, InsertedTweensAndCallbacksKeepTheirTimesWhateverTheOrderOfBuilding) {
    Fader* a = makeFader("a");
    Fader* b = makeFader("b");
    auto seq = sequence();
    // The parts are given in neither time nor target order. The duration is the latest end among
    // them: b's fade ends at 0.5 + 0.5 = 1 s, the same time as the later callback.
    seq->insertCallback(1.0f, mark("at1"))
        ->insert(0.5f, fade(b, 1, 0.5f))
        ->insert(0, fade(a, 1, 0.25f))
        ->insertCallback(0.25f, mark("at0.25"));
    EXPECT_FLOAT_EQ(seq->duration(), 1.0f);
    t.frames(30);
    EXPECT_EQ(a->alpha, 1.0f);
    EXPECT_NEAR(b->alpha, 0.0f, 1e-5f) << "b has only just been reached";
    t.frames(30);
    EXPECT_EQ(b->alpha, 1.0f);
    const std::vector<std::pair<std::string, int64_t>> expected = {{"at0.25", 15}, {"at1", 60}};
    EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, StartUpdateAndCompleteCallbacksOfSequenceAndChildren) {
    Fader* a = makeFader("a");
    int updates = 0;
    auto seq = sequence();
    // The sequence's own delay shifts everything by 1 s but is not part of duration(), which is
    // 0.5 + 0.25 + 0.5 = 1.25. The child starts at 1 + 0.5 + 0.25 = 1.75 s, frame 105, and ends 30
    // frames later.
    seq->appendInterval(0.5f)
        ->append(fade(a, 1, 0.5f)->setDelay(0.25f)->onStart(mark("childStart"))->onComplete(mark("childDone")))
        ->onStart(mark("start"))
        ->onUpdate([&] { ++updates; })
        ->onComplete(mark("done"))
        ->setDelay(1.0f);
    EXPECT_FLOAT_EQ(seq->duration(), 1.25f) << "a child's delay counts inside its sequence";
    t.frames(200);
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"start", 60}, {"childStart", 105}, {"childDone", 135}, {"done", 135}};
    EXPECT_EQ(events, expected);
    // Updates are counted from the start frame to the completing frame, both included: 76 calls,
    // and none during the delay.
    EXPECT_EQ(updates, 135 - 60 + 1);
}

TEST_F(SequenceTest, CallbacksAtZeroRunAtTheFirstAdvanceOfEveryRestartLoop) {
    Fader* f = makeFader("f");
    int atZero = 0;
    auto seq = sequence();
    seq->insertCallback(0, [&] { ++atZero; })->append(fade(f, 1, 1)->setEase(Ease::Linear))->setLoops(3);
    EXPECT_EQ(atZero, 0);
    t.frames(1);
    EXPECT_EQ(atZero, 1);
    // Frame 60 ends the first loop and frame 90 is half way through the second. If the fade took
    // its start from where the last loop ended, it would run from 1 to 1 and never show 0.5.
    t.frames(89);  // 1.5 s: second loop, restarted from the start value
    EXPECT_EQ(atZero, 2);
    EXPECT_NEAR(f->alpha, 0.5f, 1e-4f);
    t.frames(90);
    EXPECT_EQ(atZero, 3);
    EXPECT_EQ(f->alpha, 1.0f);
    EXPECT_FALSE(seq);
}

// An egg's swing: to -5 then to 5, yoyo without end: 0 -> -5 -> 5 -> -5 -> 0 -> -5 ...
TEST_F(SequenceTest, YoyoPlaysTheWholeTimelineBackwards) {
    GameObject* egg = GameObject::create("egg");
    Transform* tr = &egg->transform();
    auto seq = sequence();
    // The second rotation reads its start when the timeline reaches it, so it runs from -5 and not
    // from 0. Played backwards, both must reuse the starts they stored the first time.
    seq->append(localRotateTo(tr, {0, 0, -5}, 0.75f)->setEase(Ease::Linear))
        ->append(localRotateTo(tr, {0, 0, 5}, 0.75f)->setEase(Ease::Linear))
        ->setLoops(-1, LoopType::Yoyo);
    // Sampled every 0.75 s; one pass lasts 1.5 s, so the eight values cover two full trips there
    // and back.
    const float expected[] = {-5, 5, -5, 0, -5, 5, -5, 0};
    bool completed = false;
    seq->onComplete([&] { completed = true; });
    for (float e : expected) {
        t.frames(45);
        EXPECT_NEAR(tr->localEulerAngles().z, e, 1e-3f);
    }
    t.frames(20 * 60);
    EXPECT_FALSE(completed) << "endless loops never complete";
    EXPECT_TRUE(seq);
}

TEST_F(SequenceTest, AnUnscaledSequenceRunsItsChildrenOnRealTime) {
    Fader* f = makeFader("f");
    auto seq = sequence();
    // setUpdate is called on the sequence alone; the fade inside follows the parent's clock and
    // still runs at time scale 0.
    seq->append(fade(f, 1, 0.5f)->setEase(Ease::Linear))->appendCallback(mark("done"))->setUpdate(true);
    Time::setTimeScale(0);
    t.frames(30);
    EXPECT_EQ(f->alpha, 1.0f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, 30);
}

TEST_F(SequenceTest, SequenceEaseMapsItsOwnTime) {
    Fader* f = makeFader("f");
    int fired = 0;
    auto seq = sequence();
    // The ease bends the time of the whole timeline, so callbacks move too: the one at 0.75 s
    // fires after only half a second.
    seq->append(fade(f, 1, 1)->setEase(Ease::Linear))->insertCallback(0.75f, [&] { ++fired; })->setEase(Ease::OutQuad);
    t.frames(30);  // OutQuad at half time is 0.75 of the timeline
    EXPECT_NEAR(f->alpha, 0.75f, 1e-4f);
    EXPECT_EQ(fired, 1);
}

TEST_F(SequenceTest, JumpNestsInASequenceJoinedWithAScale) {
    GameObject* car = GameObject::create("car");
    Transform* tr = &car->transform();
    auto seq = sequence();
    seq->append(jumpTo(tr, {4, 0, 0}, 1, 1, 1)->setEase(Ease::Linear))->join(scaleTo(tr, 2.0f, 1));
    t.frames(30);
    EXPECT_NEAR(tr->position().x, 2, 1e-4f);
    EXPECT_NEAR(tr->position().y, 1, 1e-4f) << "the arc peaks `power` above the path";
    t.frames(30);
    EXPECT_EQ(tr->position(), Vec3(4, 0, 0));
    EXPECT_EQ(tr->localScale(), Vec3(2, 2, 2));
}

TEST_F(SequenceTest, AZeroLengthEndlessSequenceRunsOncePerFrame) {
    int calls = 0;
    auto seq = sequence();
    // The timeline takes no time, so looping until the frame's time is used up would never end. It
    // is limited to one pass per frame.
    seq->appendCallback([&] { ++calls; })->setLoops(-1);
    t.frames(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(SequenceTest, CallbacksNeverWaitForTweensTheyStart) {
    Fader* f = makeFader("f");
    TweenRef started;
    auto seq = sequence();
    // The fade started in the callback lasts 5 s but is not part of the timeline, so the sequence
    // still finishes at 0.5 s, frame 30.
    seq->appendCallback([&] { started = fade(f, 1, 5); })->appendInterval(0.5f)->onComplete(mark("done"));
    t.frames(30);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, 30);
    EXPECT_TRUE(started);
}

TEST_F(SequenceTest, BuildingIsRefusedOnceStartedOrWithAUsedTween) {
    LogCapture log;
    Fader* f = makeFader("f");
    auto child = fade(f, 1, 1);
    auto seq = sequence();
    // A tween belongs to at most one sequence. The second append below is refused with a warning
    // and leaves the other sequence empty, with duration 0.
    seq->append(child);
    auto other = sequence();
    other->append(child);  // already in a sequence
    EXPECT_TRUE(log.contains(LogLevel::Warning, "append needs a fresh tween"));
    EXPECT_FLOAT_EQ(other->duration(), 0.0f);
    t.frames(1);
    // After its first advance the timeline is fixed: the interval is refused and the duration
    // stays 1.
    seq->appendInterval(3);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "already started"));
    EXPECT_FLOAT_EQ(seq->duration(), 1.0f);
    EXPECT_FALSE(other) << "an empty sequence finishes at its first advance";
    auto fresh = sequence();
    // An endless child has no end at which the next step could start. It is taken as a single
    // pass, so the sequence is 1 s long.
    fresh->append(fade(f, 1, 1)->setLoops(-1));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot loop endlessly"));
    EXPECT_FLOAT_EQ(fresh->duration(), 1.0f);
}

}  // namespace

namespace {

class NestedSequenceTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"nested-sequence"};
};

TEST_F(NestedSequenceTest, ANestedSequencePlaysBackwardsInsideAYoyoParent) {
    Fader* f = makeFader("f");
    auto inner = sequence();
    inner->append(fade(f, 1, 0.5f)->setEase(Ease::Linear))->append(fade(f, 3, 0.5f)->setEase(Ease::Linear));
    auto outer = sequence();
    // The timeline is 0.5 s of waiting, then 0 to 1, then 1 to 3. It reaches 3 at 1.5 s and
    // returns the same way, resting at 0 through the interval.
    outer->appendInterval(0.5f)->append(inner)->setLoops(2, LoopType::Yoyo);
    const float expected[] = {0, 1, 3, 1, 0, 0};  // every 0.5 s
    for (float e : expected) {
        t.frames(30);
        EXPECT_NEAR(f->alpha, e, 1e-4f);
    }
    EXPECT_EQ(f->alpha, 0.0f);
    EXPECT_FALSE(outer);
}

TEST_F(NestedSequenceTest, CallbacksFireWheneverTheTimelineCrossesThemEitherWay) {
    std::vector<int64_t> at;
    auto seq = sequence();
    // The callback sits in the middle of a 1 s timeline. The passes cross it at 0.5 s forwards,
    // 1.5 s backwards and 2.5 s forwards again.
    seq->appendInterval(0.5f)->appendCallback([&] { at.push_back(Time::frameCount()); })->appendInterval(0.5f);
    seq->setLoops(3, LoopType::Yoyo);
    t.frames(200);
    EXPECT_EQ(at, (std::vector<int64_t>{30, 90, 150}));
}

TEST_F(NestedSequenceTest, ARestartedParentReplaysItsChildSequenceFromTheStart) {
    Fader* f = makeFader("f");
    std::vector<int64_t> at;
    auto inner = sequence();
    inner->insertCallback(0, [&] { at.push_back(Time::frameCount()); })->append(fade(f, 1, 0.5f));
    auto outer = sequence();
    outer->append(inner)->setLoops(3);
    t.frames(15);
    EXPECT_GT(f->alpha, 0.0f);
    t.frames(15);
    EXPECT_NEAR(f->alpha, 0.0f, 1e-5f) << "rewound at the loop boundary";
    t.frames(100);
    // Frame 30 both ends the first loop and begins the second, so the callback at 0 fires in it.
    // There is no call at 90, where the last loop ends and the value stays at 1.
    EXPECT_EQ(at, (std::vector<int64_t>{1, 30, 60}));
    EXPECT_EQ(f->alpha, 1.0f);
}

TEST_F(NestedSequenceTest, KillingTheRootFromADeepCallbackStopsEverythingAfterIt) {
    int after = 0;
    auto root = sequence();
    auto middle = sequence();
    auto leaf = sequence();
    // The kill comes from two levels below the root. Each level has something behind it that would
    // raise the counter, so 0 proves that the rest of the leaf, the middle and the root were all
    // skipped.
    leaf->appendCallback([&] { root->kill(); })->appendCallback([&] { ++after; });
    middle->append(leaf)->appendCallback([&] { ++after; });
    root->append(middle)->appendCallback([&] { ++after; })->onComplete([&] { ++after; });
    t.frames(5);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(root);
}

TEST_F(NestedSequenceTest, CompletingItselfFromItsOwnCallbacksFinishesOnce) {
    Fader* f = makeFader("f");
    int completions = 0, updates = 0;
    TweenRef self;
    // The callback captures the handle by reference. It is assigned when the chain returns, before
    // any frame runs the callback.
    self = fade(f, 4, 1)
               ->onUpdate([&] {
                   ++updates;
                   self->complete();  // would recurse if it ran inside the update
               })
               ->onComplete([&] { ++completions; });
    t.frames(3);
    EXPECT_EQ(f->alpha, 4.0f);
    EXPECT_EQ(completions, 1);
    // onUpdate runs twice: for the ordinary advance and once more as the tween finishes. The
    // complete() asked for in the second run adds nothing.
    EXPECT_EQ(updates, 2);

    int calls = 0;
    auto seq = sequence();
    seq->appendCallback([&] {
           ++calls;
           seq->complete();
       })
        ->appendInterval(1)
        ->appendCallback([&] { calls += 10; })
        ->onComplete([&] { calls += 100; });
    t.frames(1);
    // 1 for the first callback, 10 for the one behind the interval and 100 for completion:
    // completing early still fires what was left.
    EXPECT_EQ(calls, 111) << "each callback once, the first not replayed";
}

TEST_F(NestedSequenceTest, KillWithCompleteStopsAtTheTweensThatWereThere) {
    GameObject* g = GameObject::create("g");
    Transform* tr = &g->transform();
    int chained = 0;
    // Held in a named std::function so that the lambda can hand itself on as the next completion
    // callback.
    std::function<void()> again = [&] {
        ++chained;
        scaleTo(tr, 2.0f, 1)->onComplete(again);  // a tap-motion style loop on one target
    };
    scaleTo(tr, 2.0f, 1)->onComplete(again);
    // Completing the tween immediately creates another on the same target. The call must handle
    // only those present when it began, or it would go on without end.
    EXPECT_EQ(kill(tr, true), 1);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(isTweening(tr)) << "the tween its completion made lives on";
}

}  // namespace
