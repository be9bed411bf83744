/*
 * Follows single tweens through their whole life: creation, delay, start, advance, loops,
 * completion, kill and the loss of their target. The tests step the runtime a known number of
 * frames and check values, callback counts and whether the handle still refers to a tween. A
 * handle turns false once its tween has finished, been killed or lost its target or runtime, and
 * calls through an empty handle do nothing. Later tests cover callbacks that create or kill tweens
 * in mid-advance and where the tween step falls within the frame.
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

class TweenTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"tween"};
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndIsExact) {
    Fader* f = makeFader("f");
    bool done = false;
    auto tw = fade(f, 0.3f, 1)->onComplete([&] { done = true; });
    EXPECT_EQ(tw->ease(), Ease::OutQuad);
    t.frames(30);
    // Half of the time gives 0.75 of the way with OutQuad, here 0.225.
    EXPECT_NEAR(f->alpha, 0.3f * 0.75f, 1e-5f);
    EXPECT_TRUE(tw->isPlaying());
    t.frames(30);
    EXPECT_EQ(f->alpha, 0.3f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tw) << "a finished tween's handle reads empty";
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelayAndTheStartCallbackFiresThen) {
    GameObject* g = GameObject::create("g");
    int64_t startFrame = -1;
    // The start is read when the delay ends, so the move to x 4 made during the delay counts.
    // After 90 frames the tween is 0.5 s in: half way from 4 to 10 is 7.
    moveTo(&g->transform(), {10, 0, 0}, 1)->setDelay(1)->setEase(Ease::Linear)->onStart([&] {
        startFrame = Time::frameCount();
    });
    t.frames(30);
    EXPECT_EQ(g->transform().position(), Vec3(0, 0, 0));
    g->transform().setPosition({4, 0, 0});
    t.frames(60);
    EXPECT_EQ(startFrame, 60);
    EXPECT_NEAR(g->transform().position().x, 7, 1e-3f);  // half way from 4, where it stood at 1 s
}

TEST_F(TweenTest, ZeroDurationFinishesOnTheFirstAdvance) {
    Fader* f = makeFader("f");
    int done = 0;
    fade(f, 5, 0)->onComplete([&] { ++done; });
    t.frames(1);
    EXPECT_EQ(f->alpha, 5.0f);
    EXPECT_EQ(done, 1);
    // Endless and without length: each frame may run only a limited number of loops, and the tween
    // stays alive.
    auto endless = fade(f, 7, 0)->setLoops(-1);
    t.frames(3);  // would spin forever inside one frame without the guard
    EXPECT_EQ(f->alpha, 7.0f);
    EXPECT_TRUE(endless);
}

TEST_F(TweenTest, LoopsOfEveryKind) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float expected;
    };
    // At frame 90 a one-second tween is half way through its second loop: Restart climbs again and
    // Yoyo descends, both at 0.5. Incremental adds each loop to the last, so frame 150 gives 2.5,
    // and it stops at 3 however many frames follow.
    const Case cases[] = {
        {LoopType::Restart, 3, 90, 0.5f},      {LoopType::Restart, 3, 180, 1.0f}, {LoopType::Yoyo, 2, 90, 0.5f},
        {LoopType::Yoyo, 2, 120, 0.0f},        {LoopType::Yoyo, 3, 150, 0.5f},    {LoopType::Incremental, 3, 150, 2.5f},
        {LoopType::Incremental, 3, 500, 3.0f},
    };
    for (const auto& c : cases) {
        Fader* f = makeFader("f");
        int done = 0;
        fade(f, 1, 1)->setEase(Ease::Linear)->setLoops(c.loops, c.type)->onComplete([&] { ++done; });
        t.frames(c.frames);
        EXPECT_NEAR(f->alpha, c.expected, 1e-4f) << int(c.type) << " x" << c.loops << " at frame " << c.frames;
        EXPECT_EQ(done, c.frames >= 60 * c.loops ? 1 : 0);
        // Some cases stop in mid-loop; their tweens must not run on into the next case, where they
        // would still touch the done counter of a finished iteration.
        killAll();
    }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
    GameObject* btn = GameObject::create("btn");
    bool done = false;
    // One pass is 30 frames, so 60 frames are out and back to 1, and 30 more reach 1.2 again.
    auto pulse = scaleTo(&btn->transform(), 1.2f, 0.5f)->setLoops(-1, LoopType::Yoyo)->onComplete([&] { done = true; });
    t.frames(60);
    EXPECT_NEAR(btn->transform().localScale().x, 1.0f, 1e-4f);
    t.frames(30);
    EXPECT_NEAR(btn->transform().localScale().x, 1.2f, 1e-4f);
    t.seconds(600);
    EXPECT_FALSE(done);
    EXPECT_TRUE(pulse->isPlaying());
    // -1 stands for an endless duration.
    EXPECT_EQ(pulse->duration(), -1.0f);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesFreeze) {
    Fader* scaled = makeFader("scaled");
    Fader* real = makeFader("real");
    fade(scaled, 1, 1)->setEase(Ease::Linear);
    fade(real, 1, 1)->setEase(Ease::Linear)->setUpdate(true);
    t.frames(15);
    Time::setTimeScale(0);
    t.frames(30);
    // The scaled fade gets 15 frames, then nothing at scale 0, then 15 frames counted double: 0.25
    // stays 0.25 and becomes 0.75. The real-time one moves through all 60 frames.
    EXPECT_NEAR(scaled->alpha, 0.25f, 1e-4f);
    EXPECT_NEAR(real->alpha, 0.75f, 1e-4f);
    Time::setTimeScale(2);
    t.frames(15);
    EXPECT_NEAR(scaled->alpha, 0.75f, 1e-4f);
    EXPECT_EQ(real->alpha, 1.0f);
}

TEST_F(TweenTest, KillByTargetEndsItsTweensAndSequencesWithoutCompleting) {
    GameObject* item = GameObject::create("item");
    GameObject* other = GameObject::create("other");
    Transform* tr = &item->transform();
    int completions = 0;
    auto count = [&] { ++completions; };
    auto move = moveTo(tr, {5, 0, 0}, 1)->onComplete(count);
    auto seqFromFirst = sequence();
    // No target is set here, so the sequence takes over that of the first tween appended and is
    // found by kill(tr).
    seqFromFirst->append(scaleTo(tr, 2.0f, 1))->onComplete(count);
    auto seqExplicit = sequence();
    seqExplicit->setTarget(tr)->appendInterval(1)->onComplete(count);
    auto untouched = moveTo(&other->transform(), {1, 0, 0}, 1)->onComplete(count);
    t.frames(30);
    Vec3 where = tr->position();
    // Counts the move and the two sequences. The scale inside the first sequence belongs to its
    // parent and is not counted separately.
    EXPECT_EQ(kill(tr), 3);
    EXPECT_FALSE(isTweening(tr));
    EXPECT_FALSE(move);
    EXPECT_FALSE(seqFromFirst);
    EXPECT_FALSE(seqExplicit);
    EXPECT_EQ(kill(item), 0) << "the object and its transform are distinct targets";
    t.frames(60);
    EXPECT_EQ(tr->position(), where);
    EXPECT_EQ(completions, 1) << "only the untouched tween completed";
    EXPECT_FALSE(untouched);
}

TEST_F(TweenTest, KillByTargetFollowsATweenToItsNewTargetAmongMany) {
    // Many targets (the index grows and reuses its room); one tween moved to another target.
    std::vector<Transform*> targets;
    for (int i = 0; i < 300; ++i) {
        targets.push_back(&GameObject::create("o")->transform());
        moveTo(targets.back(), {1, 0, 0}, 1);
    }
    for (int i = 0; i < 300; i += 2) EXPECT_EQ(kill(targets[i]), 1);
    auto moved = moveTo(targets[1], {2, 0, 0}, 1);
    // The tween was filed under the old target when made; changing the target has to move it in
    // the index, or kill() on either transform would find the wrong tweens.
    moved->setTarget(targets[0]);
    t.frames(1);
    EXPECT_EQ(kill(targets[1]), 1) << "its first tween only";
    EXPECT_TRUE(moved);
    EXPECT_TRUE(isTweening(targets[0]));
    EXPECT_EQ(kill(targets[0]), 1);
    EXPECT_FALSE(moved);
    // 300 minus the 150 killed, plus the moved one, minus two more kills leaves 149.
    EXPECT_EQ(activeCount(), 149);
}

TEST_F(TweenTest, KillAllDoesNotCompleteAndKillWithCompleteDoes) {
    Fader* a = makeFader("a");
    Fader* b = makeFader("b");
    int done = 0;
    fade(a, 1, 1)->onComplete([&] { ++done; });
    auto seq = sequence();
    seq->append(fade(b, 1, 1))->appendCallback([&] { ++done; });
    t.frames(10);
    // Counts the lone fade and the sequence; the fade inside the sequence is not counted by
    // itself.
    EXPECT_EQ(killAll(), 2);
    t.frames(100);
    EXPECT_EQ(done, 0);
    EXPECT_LT(a->alpha, 1.0f);

    auto finishing = sequence();
    finishing->append(fade(b, 2, 1))->appendCallback([&] { ++done; })->onComplete([&] { ++done; });
    t.frames(10);
    // Passing true jumps to the end first: the fade reaches its value, then the pending callback
    // and onComplete each fire once.
    finishing->kill(true);
    EXPECT_EQ(b->alpha, 2.0f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(finishing);
}

TEST_F(TweenTest, PausePlayAndComplete) {
    Fader* f = makeFader("f");
    auto tw = fade(f, 1, 1)->setEase(Ease::Linear);
    t.frames(15);
    tw->pause();
    EXPECT_TRUE(tw->isActive());
    EXPECT_FALSE(tw->isPlaying());
    t.frames(30);
    // The 30 paused frames do not count: the value stays at 0.25, and 15 more frames after play()
    // bring it to 0.5.
    EXPECT_NEAR(f->alpha, 0.25f, 1e-4f);
    tw->play();
    t.frames(15);
    EXPECT_NEAR(f->alpha, 0.5f, 1e-4f);
    int done = 0;
    // Callbacks may be added while the tween runs. The second complete() finds it already finished
    // and must not call this again.
    tw->onComplete([&] { ++done; });
    tw->complete();
    EXPECT_EQ(f->alpha, 1.0f);
    EXPECT_EQ(done, 1);
    tw->complete();
    EXPECT_EQ(done, 1);

    auto endless = fade(f, 0, 1)->setLoops(-1);
    endless->complete();
    EXPECT_TRUE(endless) << "endless loops never complete";
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    Fader* f = makeFader("f");
    auto first = fade(f, 1, 0);
    t.frames(1);
    EXPECT_FALSE(first);
    std::vector<TweenRef> later;
    // Many tweens are made after the first has finished so that its freed slot is taken again. The
    // old handle must not act on the new occupant.
    for (int i = 0; i < 300; ++i) later.push_back(fade(f, 1, 1));
    first->kill();
    first->setLoops(5);
    first->pause();
    for (auto& r : later) {
        ASSERT_TRUE(r);
        // Had the stale handle reached one of them, it would now be dead, have 5 loops or be
        // paused.
        EXPECT_EQ(r->loops(), 1);
        EXPECT_TRUE(r->isPlaying());
    }
}

TEST_F(TweenTest, ADestroyedTargetSilentlyKillsItsTweens) {
    GameObject* g = GameObject::create("g");
    Transform* tr = &g->transform();
    bool called = false;
    auto tw = moveTo(tr, {1, 1, 0}, 1)->onUpdate([&] { called = true; })->onComplete([&] { called = true; });
    // Still waiting in its delay, this one has not started yet; it has to go as well, without its
    // start callback.
    auto delayed = scaleTo(tr, 3.0f, 1)->setDelay(0.5f)->onStart([&] { called = true; });
    GameObject::destroyImmediate(g);  // its memory goes at the end of the frame; the tweens must not look
    t.frames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tw);
    EXPECT_FALSE(delayed);
    EXPECT_EQ(activeCount(), 0);
}

TEST_F(TweenTest, ASequenceDiesWithItsOwnerAndOutlivesAChildsLostTarget) {
    GameObject* host = GameObject::create("host");
    auto* owner = host->addComponent<Fader>();
    GameObject* prop = GameObject::create("prop");
    GameObject* keeper = GameObject::create("keeper");
    int calls = 0;
    auto owned = sequence();
    // The owner is a component, so destroying its object ends the sequence before its callback at
    // 0.5 s.
    owned->setOwner(owner)->appendInterval(0.5f)->appendCallback([&] { ++calls; });
    auto mixed = sequence();
    // The explicit target comes before the first append, so the sequence is tied to keeper and not
    // to prop. Losing prop drops only the child move, and the callback behind it still fires.
    mixed->setTarget(&keeper->transform())->append(moveTo(&prop->transform(), {3, 0, 0}, 0.25f))->appendCallback([&] {
        calls += 10;
    });
    GameObject::destroy(host);
    GameObject::destroy(prop);
    t.frames(60);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(owned);
}

TEST_F(TweenTest, VerboseModeLogsDroppedTweens) {
    LogCapture log;
    settings().verbose = true;
    GameObject* g = GameObject::create("g");
    moveTo(&g->transform(), {1, 0, 0}, 1);
    GameObject::destroy(g);
    t.frames(2);
    // The settings are shared by all tests in the process, so the flag is put back before the
    // check.
    settings().verbose = false;
    EXPECT_TRUE(log.contains("target or owner was destroyed"));
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensIncludingTheRunningOne) {
    Fader* f = makeFader("f");
    Fader* g = makeFader("g");
    // Kills itself from its own update; a second tween on the same target goes too.
    TweenRef self;
    // OutQuad passes 0.3 in frame 10, where a sixth of the time gives about 0.306. The kill then
    // removes the very tween whose callback is running, and the sibling with it.
    self = fade(f, 1, 1)->onUpdate([&] {
        if (f->alpha > 0.3f) kill(f);
    });
    auto sibling = fade(f, 1, 2);
    // Restarts itself on completion: the next one runs from the next frame.
    int chain = 0;
    std::function<void()> again = [&] {
        // The first two completions each start another fade and the third stops. Three fades of
        // six frames, each adding 1, end at 3.
        if (++chain < 3) fade(g, g->alpha + 1, 0.1f)->setEase(Ease::Linear)->onComplete(again);
    };
    fade(g, 1, 0.1f)->setEase(Ease::Linear)->onComplete(again);
    // A sequence whose callback kills every tween, itself included.
    int after = 0;
    auto seq = sequence();
    // Fires at 1 s, frame 60, the last one stepped below. The callback behind it is due in the
    // same frame and must be skipped all the same.
    seq->appendInterval(1)->appendCallback([] { killAll(); })->appendCallback([&] { ++after; });
    t.frames(30);
    EXPECT_FALSE(self);
    EXPECT_FALSE(sibling);
    t.frames(30);
    EXPECT_EQ(chain, 3);
    EXPECT_EQ(g->alpha, 3.0f);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(seq);
    EXPECT_EQ(activeCount(), 0);
}

TEST_F(TweenTest, ATweenMadeInACallbackFirstAdvancesNextFrame) {
    Fader* f = makeFader("f");
    TweenRef made;
    int64_t madeIn = -1;
    fade(f, 1, 0.2f)->onComplete([&] {
        madeIn = Time::frameCount();
        made = fade(f, 0, 0.1f)->setEase(Ease::Linear);
    });
    // 0.2 s is 12 frames, so the new fade is made in frame 12. It needs six frames of its own and
    // ends in frame 18.
    t.frames(12);
    EXPECT_EQ(madeIn, 12);
    EXPECT_EQ(f->alpha, 1.0f) << "not advanced in the frame it was made";
    t.frames(6);
    EXPECT_EQ(f->alpha, 0.0f);
    EXPECT_FALSE(made);
}

// Made in onUpdate, a tween first advances in that frame's tween step, so onLateUpdate sees it.
struct Mover : Component {
    std::vector<float> seenLate;
    bool made = false;
    void onUpdate() override {
        // onUpdate runs each frame; without this flag a new move would be started every time.
        if (made) return;
        made = true;
        moveXTo(&transform(), 6, 0.1f)->setEase(Ease::Linear);
    }
    void onLateUpdate() override { seenLate.push_back(transform().position().x); }
};

TEST_F(TweenTest, TweensAdvanceAfterUpdateAndBeforeLateUpdate) {
    auto* m = GameObject::create("m")->addComponent<Mover>();
    t.frames(6);
    ASSERT_EQ(m->seenLate.size(), 6u);
    // Six units in six frames: the first late update already sees 1, which shows that the tween
    // advanced in the frame it was made.
    EXPECT_NEAR(m->seenLate[0], 1, 1e-4f);
    EXPECT_EQ(m->seenLate[5], 6.0f);
}

TEST_F(TweenTest, TweensAdvanceInCreationOrderAndTheLastWriteWins) {
    Fader* f = makeFader("f");
    std::vector<int> order;
    fade(f, 10, 1)->onUpdate([&] { order.push_back(1); });
    fade(f, -10, 1)->onUpdate([&] { order.push_back(2); });
    t.frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Both fades write the same field each frame. The one made later writes last, so its pull
    // towards -10 shows.
    EXPECT_LT(f->alpha, 0.0f);
}

TEST_F(TweenTest, RelativeAndSnapping) {
    Fader* f = makeFader("f", 1);
    // Relative turns the target into an offset from the start: 1 + 2 = 3.
    fade(f, 2, 1)->setRelative()->setEase(Ease::Linear);
    t.frames(60);
    EXPECT_EQ(f->alpha, 3.0f);
    Fader* g = makeFader("g", 0);
    fade(g, 10, 1)->setEase(Ease::Linear)->setSnapping();
    t.frames(20);
    // A third of the way to 10 is 3.33, snapped to a whole 3.
    EXPECT_EQ(g->alpha, 3.0f);
}

TEST_F(TweenTest, DelayedCallFollowsItsClock) {
    int scaledAt = -1, realAt = -1;
    delayedCall(0.5f, [&] { scaledAt = int(Time::frameCount()); });
    delayedCall(0.5f, [&] { realAt = int(Time::frameCount()); })->setUpdate(true);
    // Set after both calls were made and still in force for them: at half speed 0.5 s takes 60
    // frames, while the real-time call fires at frame 30.
    Time::setTimeScale(0.5f);
    t.frames(60);
    EXPECT_EQ(realAt, 30);
    EXPECT_EQ(scaledAt, 60);
}

TEST_F(TweenTest, MissingTargetsGiveEmptyHandles) {
    LogCapture log;
    auto r = moveTo(nullptr, {1, 1, 0}, 1);
    EXPECT_FALSE(r);
    // An empty handle must take a whole chain of calls without crashing, so callers need no check
    // when a target is missing.
    r->setEase(Ease::Linear)->setDelay(1)->onComplete([] {})->kill();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "moveTo on a missing target"));
    EXPECT_EQ(activeCount(), 0);
}

TEST_F(TweenTest, HandlesFromAnEndedRuntimeReadEmpty) {
    TweenRef old;
    {
        // A second runtime inside the fixture's own. It ends with this block while the handle
        // lives on, and its unfinished tween must then read as gone.
        testing_support::TestRuntime other{"other"};
        Fader* f = makeFader("f");
        old = fade(f, 1, 10);
        EXPECT_TRUE(old);
    }
    EXPECT_FALSE(old);
    old->kill();
}

}  // namespace
