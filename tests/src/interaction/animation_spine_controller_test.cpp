/*
 * Checks how the controller starts, pauses, cuts and ends animations on a skeleton player, against
 * a small rig written in the test. The fixture's callbacks write each start, event, cut and end
 * into one list, so the order is tested along with the fact. Time moves only when a test steps the
 * runtime, 60 frames to a second, which makes the expected frame counts exact. The player must
 * have its skeleton and the controller must have had InitValue before an animation can play.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/interaction/AnimationSpineController.h"
#include "support/TestRuntime.h"

using namespace engine;
using JRB::Animation::AnimationSpineController;

namespace {

// The wave lasts 2 s and the spin 1 s; the frame counts in the tests follow from these. Both
// animations key rotation alone, and the two skins differ in the body's picture.
const char* kRig = R"({"name": "Tiny", "parts": [{"name": "body", "size": [10, 10]}],
  "skins": {"default": {"body": "body.svg"}, "Dracura": {"body": "body_dracura.svg"}},
  "animations": {"wave": {"duration": 2, "keys": {"body": {"rotation": [[0, 0], [2, 40]]}}},
                 "spin": {"duration": 1, "keys": {"body": {"rotation": [[0, 0], [1, 90]]}}}}})";

struct SpineController : ::testing::Test {
    testing_support::TestRuntime t{"spine"};
    GameObject* figure = GameObject::createUI("Figure");
    SkeletonGraphic* player = nullptr;
    AnimationSpineController* ctl = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        player = figure->addComponent<SkeletonGraphic>();
        player->initialize(SkeletonData::parse(kRig, "art/characters/Zubby", "tiny"));
        ctl = figure->addComponent<AnimationSpineController>();
        // Initialised before the callbacks are set and before any test plays; the idle test shows
        // that a controller without this call ignores PlayAnimation.
        ctl->InitValue();
        ctl->OnStartAnim = [this](const std::string& n) { events.push_back("start " + n); };
        ctl->OnEvent = [this](const std::string& n, int i) {
            events.push_back("event " + n + " " + std::to_string(i));
        };
        ctl->OnEndAnim = [this](const std::string& n, bool cut) { events.push_back((cut ? "cut " : "end ") + n); };
    }
    // The numbers are event times in seconds, reported by index: 0 at 0.5 s and 1 at 1.2 s. The
    // spin has none.
    AnimationSpineController::SpineAnim wave{"wave", {0.5f, 1.2f}};
    AnimationSpineController::SpineAnim spin{"spin", {}};
};

}  // namespace

TEST_F(SpineController, OneShotEndsAfterItsDurationOfUnpausedTime) {
    struct Case {
        double pauseAt, pauseFor;  // pauseFor 0: no pause
        // Two seconds at 60 frames give 120, and a pause adds its own length: 1 s makes 180, and
        // 0.25 s adds 15 to make 135.
        int framesToEnd;
    } cases[] = {{0, 0, 120}, {0.5, 1.0, 180}, {1.0, 0.25, 135}};
    for (auto& c : cases) {
        events.clear();
        int completed = 0;
        // With the third argument false the wave's event times are not reported, so the list holds
        // just start and end.
        ctl->PlayAnimation(wave, false, false, [&] { ++completed; });
        EXPECT_EQ(events, std::vector<std::string>{"start wave"});
        int frame = 0;
        // Adding 0.5 before the cast rounds to the nearest frame. The last case pauses at frame 60
        // and resumes at 75.
        int pauseStart = int(c.pauseAt * 60 + 0.5), pauseEnd = pauseStart + int(c.pauseFor * 60 + 0.5);
        // The limit of 400 lies well above the longest case, so an animation that never completes
        // fails the count instead of looping forever.
        while (completed == 0 && frame < 400) {
            if (c.pauseFor > 0 && frame == pauseStart) ctl->PauseAnim(true);
            if (c.pauseFor > 0 && frame == pauseEnd) ctl->PauseAnim(false);
            t.frames(1);
            ++frame;
        }
        EXPECT_EQ(frame, c.framesToEnd) << c.pauseAt << " " << c.pauseFor;
        EXPECT_EQ(events, (std::vector<std::string>{"start wave", "end wave"}));
        EXPECT_TRUE(ctl->currentAnim.empty());
        EXPECT_EQ(ctl->AnimationState()->current(0), nullptr);
    }
}

TEST_F(SpineController, PauseFreezesThePlayerAsWellAsTheTimers) {
    ctl->PlayAnimation(wave, true);
    TrackEntry* e = ctl->AnimationState()->current(0);
    t.frames(30);
    ctl->PauseAnim(true);
    t.frames(60);
    EXPECT_NEAR(e->trackTime, 0.5f, 1e-4);
    // Changed while paused and taken up on resuming: 15 frames at double speed add 0.5 s, which
    // brings the track from 0.5 to 1.0.
    ctl->timeScaleDefault = 2;
    ctl->PauseAnim(false);
    t.frames(15);
    EXPECT_NEAR(e->trackTime, 1.0f, 1e-4);
}

TEST_F(SpineController, PlayingAnotherCutsTheFirstWhoseCompletionNeverComes) {
    int firstDone = 0, secondDone = 0;
    ctl->PlayAnimation(wave, false, true, [&] { ++firstDone; });
    t.seconds(1);
    // One second in, the event at 0.5 s has fired and the one at 1.2 s has not. The cut drops that
    // event along with the completion, though the 3 s that follow run past both.
    ctl->PlayAnimation(spin, false, false, [&] { ++secondDone; });
    t.seconds(3);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"start wave", "event wave 0", "cut wave", "start spin", "end spin"}));
}

TEST_F(SpineController, EventsFallAtTheirTimesAndPauseDelaysThem) {
    ctl->PlayAnimation(wave, true, true);
    t.frames(29);
    // The one entry is the start; the event at 0.5 s belongs to frame 30, not 29.
    EXPECT_EQ(events.size(), 1u);
    t.frames(1);  // 0.5 s
    EXPECT_EQ(events.back(), "event wave 0");
    ctl->PauseAnim(true);
    t.seconds(1);
    ctl->PauseAnim(false);
    // 30 frames before the pause and 41 after it make 71, one short of the 72 that equal 1.2 s.
    // The paused second does not count.
    t.frames(41);
    EXPECT_EQ(events.size(), 2u);
    t.frames(1);  // 1.2 s of unpaused time
    EXPECT_EQ(events.back(), "event wave 1");
    t.seconds(3);  // looping: no end, no further events
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(SpineController, StopWhenIdleRaisesNothingAndCallsBeforeInitAreIgnored) {
    // Nothing is playing, so there is nothing to report as cut; the stop after a real start below
    // does report one.
    ctl->StopCurrentAnimation();
    EXPECT_TRUE(events.empty());
    ctl->PlayAnimation(wave, true);
    ctl->StopCurrentAnimation();
    EXPECT_EQ(events, (std::vector<std::string>{"start wave", "cut wave"}));
    EXPECT_EQ(ctl->AnimationState()->current(0), nullptr);

    GameObject* other = GameObject::createUI("Other");
    other->addComponent<SkeletonGraphic>()->initialize(SkeletonData::parse(kRig, "art/characters/Zubby", "tiny"));
    // Has a working player but no InitValue, so any animation or callback would show that the
    // guard is gone.
    auto* raw = other->addComponent<AnimationSpineController>();
    bool started = false;
    raw->OnStartAnim = [&](const std::string&) { started = true; };
    raw->PlayAnimation(wave, true);
    raw->StopCurrentAnimation();
    EXPECT_FALSE(started);
    EXPECT_EQ(other->getComponent<SkeletonGraphic>()->animationState().current(0), nullptr);
}

TEST_F(SpineController, StartResetsToSetupPoseAndSkinShowsAtOnce) {
    ctl->PlayAnimation(spin, true);
    t.frames(30);
    EXPECT_GT(ctl->Skeleton()->poses()[0].rotation, 1);
    // Set by hand because neither animation touches scale: only a return to the setup pose when
    // the wave starts can bring it back to 1.
    player->skeleton().poses()[0].scale = {3, 3};
    ctl->PlayAnimation(wave, true);
    EXPECT_EQ(ctl->Skeleton()->poses()[0].scale, (Vec2{1, 1}));
    ctl->SetSkin("Dracura");
    // No frame is stepped after SetSkin, so the new picture has to be in place as soon as the call
    // returns.
    EXPECT_EQ(player->partPicture("body"), "art/characters/Zubby/body_dracura.svg");
    ctl->SetAnimOrder("Front", 7);
    EXPECT_EQ(player->sortingLayerName, "Front");
    EXPECT_EQ(player->sortingOrder, 7);
}

TEST_F(SpineController, DisablingTheHostEndsTimersSilently) {
    GameObject* hostObj = GameObject::create("Host");
    auto* hostComp = hostObj->addComponent<Component>();
    GameObject* g = GameObject::createUI("Hosted");
    g->addComponent<SkeletonGraphic>()->initialize(SkeletonData::parse(kRig, "art/characters/Zubby", "tiny"));
    auto* c = g->addComponent<AnimationSpineController>();
    // The timers are tied to a component on another object. The figure itself stays active, so
    // only the host's switching off can silence the completion that was due after 1 s.
    c->InitValue(hostComp);
    int done = 0;
    c->PlayAnimation(spin, false, false, [&] { ++done; });
    hostObj->setActive(false);
    t.seconds(2);
    EXPECT_EQ(done, 0);
}
