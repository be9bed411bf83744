/*
 * Drives the tutorial pointer with simulated frames and scripted taps and reads back when it shows
 * and how it moves. The fixture registers components, makes a canvas, fetches the manager and runs
 * one frame before a test body starts. Each test then sets a target with StartPointer, lets time
 * pass and checks IsShown and the pointer transforms. The waits sit on either side of a
 * five-second inactivity delay: 4.9 s leaves the pointer hidden, 5.2 s shows it.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Time.h"
#include "src/interaction/TutorialManager.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using JRB::Tutorial::TutorialManager;

namespace {

class TutorialManagerTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"tutorial"};
    Canvas* canvas = nullptr;
    ScriptedInput input;
    TutorialManager* tm = nullptr;

    void SetUp() override {
        Registrations::runAll(t.runtime);
        canvas = testing_support::makeCanvas();
        tm = TutorialManager::Instance();
        ASSERT_NE(tm, nullptr);
        t.frames(1);
    }
    void tapEmpty() { input.tap(Vec2{20, 20}); }
    Vec3 pointerPos() const { return tm->pointerTrans->position(); }
};

TEST_F(TutorialManagerTest, SetUpFromTheTemplateWithThePointerHidden) {
    EXPECT_FALSE(tm->IsShown());
    EXPECT_EQ(tm->gameObject()->name(), "Tutorial Canvas");
    EXPECT_EQ(TutorialManager::Instance(), tm) << "one manager while it lives";
}

TEST_F(TutorialManagerTest, ShowsOnlyAfterInactivityAndHidesOnTouch) {
    tm->StartPointer(Vec3{1, 1, 0}, true);
    t.seconds(4.9);
    EXPECT_FALSE(tm->IsShown());
    t.seconds(0.3);
    ASSERT_TRUE(tm->IsShown());
    EXPECT_NEAR(pointerPos().x, 1, 1e-4);
    EXPECT_NEAR(pointerPos().y, 1, 1e-4);
    EXPECT_FLOAT_EQ(tm->pointerTrans->localScale().x, 1);

    tapEmpty();
    // The tap is scripted input, so a few frames must run before its effect can be checked.
    t.frames(3);
    EXPECT_FALSE(tm->IsShown()) << "a touch hides the pointer";
    t.seconds(4.5);
    EXPECT_FALSE(tm->IsShown()) << "and the wait starts again from 0";
    t.seconds(1);
    EXPECT_TRUE(tm->IsShown()) << "same target again";
}

TEST_F(TutorialManagerTest, FrequentTouchesKeepItHidden) {
    tm->StartPointer(Vec3{0, 0, 0}, false);
    // Six rounds of 4 s add up to 24 s, but no untouched stretch reaches 5 s.
    for (int i = 0; i < 6; ++i) {
        t.seconds(4);
        tapEmpty();
        t.frames(2);
        EXPECT_FALSE(tm->IsShown()) << "after " << (i + 1) * 4 << " s";
    }
    t.seconds(5.2);
    EXPECT_TRUE(tm->IsShown());
    EXPECT_FLOAT_EQ(tm->pointerTrans->localScale().x, -1) << "isRight false mirrors the hand";
}

TEST_F(TutorialManagerTest, InactivityAndTapMotionUseRealTimeTheSlideFollowsTheTimeScale) {
    tm->StartPointer(Vec3{0, 0, 0}, true);
    Time::setTimeScale(0);
    t.seconds(5.2);
    ASSERT_TRUE(tm->IsShown()) << "real time counts while the game is frozen";
    Vec2 a = tm->imageTrans->anchoredPosition();
    t.seconds(0.25);
    Vec2 b = tm->imageTrans->anchoredPosition();
    EXPECT_GT(Vec2::distance(a, b), 10) << "the tap motion runs at time scale 0";

    // Stop acts at the end of the frame, so one frame has to pass before the next StartPointer, or
    // that start would be cancelled too.
    tm->Stop();
    t.frames(1);
    EXPECT_FALSE(tm->IsShown());
    tm->StartPointer(Vec3{-2, 0, 0}, Vec3{2, 0, 0}, true);
    t.seconds(5.2);
    ASSERT_TRUE(tm->IsShown());
    // Time scale is still 0 here, so the pointer has been shown by real time but has not yet
    // travelled.
    Vec3 p0 = pointerPos();
    EXPECT_NEAR(Vec2::distance(tm->imageTrans->anchoredPosition(), Vec2{0, 0}), 0, 1e-5)
        << "the fingertip itself slides along the path";
    t.seconds(0.5);
    EXPECT_NEAR(pointerPos().x, p0.x, 1e-5) << "the slide is frozen with the game";
    Time::setTimeScale(1);
    t.seconds(0.5);
    // Half a second gives 1.35 units; the 0.1 tolerance covers about two frames of travel at 0.045
    // units each.
    EXPECT_NEAR(pointerPos().x - p0.x, 2.7f * 0.5f, 0.1f) << "2.7 world units a second";
    t.seconds(1.0);
    // The path is 4 units long and takes about 1.48 s, so after 1.5 s of running time the pointer
    // has just wrapped to the start.
    EXPECT_LT(pointerPos().x, p0.x + 2.7f * 0.5f) << "each loop restarts from the start point";
}

TEST_F(TutorialManagerTest, FollowModeTracksAMovingObject) {
    Image* target = testing_support::makeImage("target", canvas->gameObject(), {0, 0});
    tm->StartPointer(&target->transform(), true);
    t.seconds(5.2);
    ASSERT_TRUE(tm->IsShown());
    target->transform().setPosition({3, -2, 0});
    t.frames(2);
    EXPECT_NEAR(pointerPos().x, 3, 1e-4);
    EXPECT_NEAR(pointerPos().y, -2, 1e-4);
}

TEST_F(TutorialManagerTest, StopEndsAtTheEndOfTheFrameCancellingLaterStarts) {
    tm->StartPointer(Vec3{0, 0, 0}, true);
    t.seconds(5.2);
    ASSERT_TRUE(tm->IsShown());
    tm->Stop();
    EXPECT_TRUE(tm->IsShown()) << "still shown until the end of the frame";
    tm->StartPointer(Vec3{1, 0, 0}, true);  // same frame: cancelled with the rest
    t.frames(1);
    EXPECT_FALSE(tm->IsShown());
    // Longer than the inactivity delay, so a start that was merely still waiting would show up
    // here.
    t.seconds(6);
    EXPECT_FALSE(tm->IsShown());
}

TEST_F(TutorialManagerTest, ASceneChangeGivesAFreshHiddenManager) {
    t.runtime.scenes().registerScene("Other", [](Scene&) {});
    tm->StartPointer(Vec3{0, 0, 0}, true);
    t.seconds(5.2);
    ASSERT_TRUE(tm->IsShown());
    // The load destroys the manager behind tm, so tm must not be used after the frames below.
    t.runtime.scenes().loadScene("Other");
    t.frames(2);
    EXPECT_EQ(TutorialManager::Current(), nullptr) << "the old one died with its scene";
    testing_support::makeCanvas();
    TutorialManager* fresh = TutorialManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsShown());
}

}  // namespace
