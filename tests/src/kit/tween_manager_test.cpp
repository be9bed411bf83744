/*
 * Checks the tween shortcuts for their durations, start values, time scale handling, callbacks and
 * intermediate poses. Shortcuts that take a speed are checked through the duration of the tween
 * they return; the others are run for a number of frames and the target is read back. Frame counts
 * assume 60 frames a second, so 0.3 s is 18 frames. The tween settings are shared by the whole
 * process, so tests put them back to the defaults when they finish.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/kit/TweenManager.h"
#include "support/TestRuntime.h"

using namespace engine;
using JRB::Common::TweenManager;
using tween::TweenRef;

namespace {

class TweenManagerTest : public ::testing::Test {
protected:
    // Instance() changes the shared settings, and without this reset they would carry over into
    // the next test.
    void TearDown() override { tween::settings() = tween::Settings{}; }
    testing_support::TestRuntime t{"tween-manager"};
};

TEST_F(TweenManagerTest, SetupLoadsTheAssetAndSetsTheLibraryOptions) {
    TweenManager* m = TweenManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->recycleTweens);
    EXPECT_TRUE(m->safeMode);
    EXPECT_EQ(m->tweenCapacity, 500);
    EXPECT_EQ(m->sequenceCapacity, 50);
    EXPECT_EQ(TweenManager::Instance(), m);
    EXPECT_TRUE(tween::settings().verbose);
    EXPECT_EQ(tween::settings().tweenCapacity, 500);
    EXPECT_EQ(tween::settings().sequenceCapacity, 50);
}

// Stands outside the fixture because the runtime needs options that point at an empty resources
// folder. It therefore has to reset the tween settings itself at the end.
TEST(TweenManagerMissingAsset, ReportsTheAssetAndStillInitialisesTheLibrary) {
    LogCapture log;
    RuntimeOptions opts;
    opts.resourcesDir = testing_support::makeTempDir("no-resources");
    testing_support::TestRuntime t{"tween-manager-missing", opts};
    EXPECT_EQ(TweenManager::Instance(), nullptr);
    // The second call checks that a failed load is remembered: it returns null again without
    // adding another log line.
    EXPECT_EQ(TweenManager::Instance(), nullptr);
    EXPECT_EQ(log.count("Missing TweenManager asset"), 1) << "reported once";
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"Tween setting\""));
    EXPECT_TRUE(tween::settings().verbose);
    EXPECT_EQ(tween::settings().tweenCapacity, 500);
    tween::settings() = tween::Settings{};
}

TEST_F(TweenManagerTest, VelocityFormsTakeDistanceOverSpeed) {
    GameObject* parent = GameObject::create("parent");
    parent->transform().setPosition({50, 0, 0});
    // The parent's offset and scale make world and local coordinates differ, so a shortcut that
    // measured distance in the wrong space would give another duration.
    parent->transform().setLocalScale({2, 2, 1});
    Transform* tr = &GameObject::create("t", parent)->transform();
    GameObject* ui = GameObject::createUI("ui");
    auto* image = ui->addComponent<Image>();
    auto* label = GameObject::createUI("label")->addComponent<Text>();
    auto* cam = GameObject::create("cam")->addComponent<Camera>();
    struct Case {
        const char* name;
        std::function<TweenRef()> make;
        float seconds;
    };
    // The cases run in order and the second depends on the first. The first sets the scale to 2 at
    // once, and killing its tween does not put the old scale back, so the second goes from 2 to 3
    // at 4 per second and takes 0.25 s.
    const Case cases[] = {
        {"scale from start 2 to 1 at 2/s", [&] { return TweenManager::TweenScaleVelocity(tr, 2.0f, 1.0f, 2.0f); },
         0.5f},
        {"scale from current", [&] { return TweenManager::TweenScaleVelocity(tr, 3.0f, 4.0f); }, 0.25f},
        {"ten letters at 0.05 s", [&] { return TweenManager::TweenRunTextVelocity(label, "0123456789", 0.05f); }, 0.5f},
        {"tags are not letters",
         [&] { return TweenManager::TweenRunTextVelocity(label, "<color=red>01234</color>56789", 0.05f); }, 0.5f},
        {"world move 3-4-5",
         [&] {
             // The distance is 5, from a 3-4-5 triangle; at speed 10 that gives 0.5 s.
             return TweenManager::TweenMoveVelocity(tr, {50, 0, 0}, {53, 4, 0}, 10);
         },
         0.5f},
        {"local move",
         [&] {
             return TweenManager::TweenMoveVelocity(tr, {0, 0, 0}, {0, 2, 0}, 4, true);
         },
         0.5f},
        {"world x only", [&] { return TweenManager::TweenMoveVelocityX(tr, 56.0f, 52.0f, 8.0f); }, 0.5f},
        {"local y only", [&] { return TweenManager::TweenMoveVelocityY(tr, 1.0f, 3.0f, 1.0f, true); }, 2.0f},
        {"local jump measured locally",
         [&] {
             // The start is a world position and the end a local one. World (50, 0, 0) is the
             // parent's origin, so the local distance is 3 and speed 6 gives 0.5 s.
             return TweenManager::TweenJumpVelocity(tr, {50, 0, 0}, {3, 0, 0}, 1, 1, 6, true);
         },
         0.5f},
        {"world jump",
         [&] {
             return TweenManager::TweenJumpVelocity(tr, {50, 0, 0}, {50, 3, 0}, 1, 1, 6);
         },
         0.5f},
        {"anchored",
         [&] {
             // The offset (30, 40) is 50 units long, so speed 100 gives 0.5 s.
             return TweenManager::TweenMoveAnchorVelocity(ui->rectTransform(), {0, 0}, {30, 40}, 100);
         },
         0.5f},
        {"anchored x", [&] { return TweenManager::TweenMoveAnchorVelocityX(ui->rectTransform(), 10.0f, 20.0f, 20.0f); },
         0.5f},
        {"anchored y", [&] { return TweenManager::TweenMoveAnchorVelocityY(ui->rectTransform(), 0.0f, -5.0f, 10.0f); },
         0.5f},
        {"fill", [&] { return TweenManager::TweenFillImageVelocity(image, 1.0f, 0.5f, 1.0f); }, 0.5f},
        {"camera size", [&] { return TweenManager::TweenOrthoCameraSizeVelocity(cam, 6, 2); }, 0.5f},
        {"free value", [&] { return TweenManager::TweenFloatVelocity(4, 2, 4, [](float) {}); }, 0.5f},
        {"no distance",
         [&] {
             return TweenManager::TweenMoveVelocity(tr, {1, 1, 0}, {1, 1, 0}, 3);
         },
         0.0f},
    };
    for (const auto& c : cases) {
        TweenRef r = c.make();
        ASSERT_TRUE(r) << c.name;
        EXPECT_NEAR(r->duration(), c.seconds, 1e-5f) << c.name;
        // No frame runs between cases, so only start values and durations matter; killing the
        // tween keeps it from piling up with the next ones.
        tween::killAll();
    }
}

TEST_F(TweenManagerTest, ANonPositiveVelocityIsRefusedAndTheTweenEndsAtOnce) {
    LogCapture log;
    Transform* tr = &GameObject::create("t")->transform();
    // Dividing by a speed of 0 has no usable result, so the tween gets duration 0 and reaches its
    // end value on the next frame.
    auto r = TweenManager::TweenMoveVelocity(tr, {5, 0, 0}, 0);
    EXPECT_EQ(r->duration(), 0.0f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "TweenMoveVelocity: velocity must be above 0"));
    t.frames(1);
    EXPECT_EQ(tr->position(), Vec3(5, 0, 0));
}

TEST_F(TweenManagerTest, StartFormsSetThePropertyAtOnce) {
    GameObject* parent = GameObject::create("parent");
    parent->transform().setPosition({10, 0, 0});
    Transform* tr = &GameObject::create("t", parent)->transform();
    auto* image = GameObject::createUI("ui")->addComponent<Image>();
    image->setColor({0.2f, 0.4f, 0.6f, 1});
    tr->setLocalScale({3, 1, 5});

    TweenManager::TweenScaleY(tr, 2.0f, 4.0f, 1.0f);
    // Checked before a frame has run: the start value is applied by the call itself, and only to
    // y.
    EXPECT_EQ(tr->localScale(), Vec3(3, 2, 5));
    TweenManager::TweenChangeAlphaImage(image, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    // This start is local because of the last argument; the parent at x = 10 would otherwise show
    // up in the result.
    TweenManager::TweenMoveVelocityX(tr, 1.0f, 5.0f, 1.0f, true);
    EXPECT_EQ(tr->localPosition(), Vec3(1, 0, 0));
    // The start is read in world space and the end in local space. With the parent at x = 10, a
    // start read as local would put the object at world x = 14.
    TweenManager::TweenJumpTime(tr, {4, 4, 0}, {0, 0, 0}, 1, 1, 1, true);
    EXPECT_EQ(tr->position(), Vec3(4, 4, 0)) << "the jump's start is a world position even for a local jump";
    TweenManager::TweenRotate(tr, {0, 0, 30}, {0, 0, 60}, 1, tween::RotateMode::Shortest, true);
    EXPECT_EQ(tr->localEulerAngles(), Vec3(0, 0, 30));
    // Sixty frames finish the tweens that last one second. The x move needs 4 s, so it cannot have
    // reached its end; the position checked below is the jump's local end.
    t.frames(60);
    EXPECT_EQ(tr->localScale(), Vec3(3, 4, 5));
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(tr->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(tr->localEulerAngles(), Vec3(0, 0, 60));
}

TEST_F(TweenManagerTest, UnscaledShortcutsIgnoreATimeScaleOfZero) {
    Transform* a = &GameObject::create("a")->transform();
    Transform* b = &GameObject::create("b")->transform();
    // The two calls differ only in the last argument, which selects unscaled time. Thirty frames
    // cover the 0.5 s, so a arrives while b has not moved.
    TweenManager::TweenMoveTime(a, {1, 0, 0}, 0.5f, false, true);
    TweenManager::TweenMoveTime(b, {1, 0, 0}, 0.5f, false, false);
    Time::setTimeScale(0);
    t.frames(30);
    EXPECT_EQ(a->position(), Vec3(1, 0, 0));
    EXPECT_EQ(b->position(), Vec3(0, 0, 0));
}

TEST_F(TweenManagerTest, ScaleConfirmCallsBackOnceAfterThreeTenths) {
    Transform* tr = &GameObject::create("btn")->transform();
    std::vector<int64_t> calls;
    TweenManager::ScaleConfirm(tr, [&] { calls.push_back(Time::frameCount()); });
    // Twelve frames are 0.2 s, the point where the scale peaks at 1.2 before it returns to 1.
    t.frames(12);
    EXPECT_EQ(tr->localScale(), Vec3(1.2f, 1.2f, 1.2f));
    t.frames(60);
    // Comparing the whole list checks both facts at once: one call, made on frame 18, which is 0.3
    // s.
    EXPECT_EQ(calls, std::vector<int64_t>{18});
    EXPECT_EQ(tr->localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenManagerTest, KillTweenStopsAnActiveTweenAndIgnoresAFinishedOne) {
    Transform* tr = &GameObject::create("t")->transform();
    int done = 0;
    auto finished = TweenManager::TweenMoveTime(tr, {1, 0, 0}, 0.1f)->onComplete([&] { ++done; });
    // The move lasts 0.1 s, or six frames, so it has completed and its callback has already run.
    t.frames(10);
    EXPECT_EQ(done, 1);
    auto running = TweenManager::TweenScale(tr, 2.0f, 1.0f)->onComplete([&] { ++done; });
    TweenManager::KillTween(finished);
    EXPECT_TRUE(running->isPlaying()) << "a finished tween's handle does not reach a newer tween";
    t.frames(10);
    TweenManager::KillTween(running);
    // A handle turns empty once its tween is killed, so callers must test it before using it
    // again.
    EXPECT_FALSE(running);
    auto third = TweenManager::TweenDelay(0.5f, [&] { ++done; });
    TweenManager::KillAllTween();
    // Two seconds is well past the 0.5 s delay, so done staying at 1 shows that a killed delay
    // does not call back.
    t.frames(120);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(third);
    // Killing through an empty handle is accepted and does nothing.
    TweenManager::KillTween(TweenRef{});
}

TEST_F(TweenManagerTest, CannedAnimations) {
    GameObject* obj = GameObject::create("obj");
    Transform* tr = &obj->transform();

    TweenManager::ScaleToShow(obj);
    EXPECT_EQ(tr->localScale(), Vec3(0, 0, 0));
    float peak = 0;
    // The overshoot happens between the end points, so the scale is sampled on each of the 24
    // frames (0.4 s) and the largest kept.
    for (int f = 0; f < 24; ++f) {
        t.frames(1);
        peak = std::max(peak, tr->localScale().x);
    }
    EXPECT_GT(peak, 1.0f) << "OutBack overshoots";
    EXPECT_EQ(tr->localScale(), Vec3(1, 1, 1));

    tr->setLocalScale({2, 2, 2});
    TweenManager::ScaleToHide(obj);
    // The scale of 2 is discarded: hiding starts from 1, whatever the object had before.
    EXPECT_EQ(tr->localScale(), Vec3(1, 1, 1));
    t.frames(6);
    EXPECT_GT(tr->localScale().x, 1.0f) << "InBack first swells";
    t.frames(18);
    EXPECT_EQ(tr->localScale(), Vec3(0, 0, 0));

    // A tilt of 350 is not restored afterwards. The shake swings to 15 after 0.1 s, to -15 after
    // 0.3 s, and ends at exactly 0 after 0.4 s.
    tr->setLocalEulerAngles({0, 0, 350});
    TweenManager::ShakeFail(tr);
    t.frames(6);
    EXPECT_NEAR(tr->localEulerAngles().z, 15, 1e-4f);
    t.frames(12);
    EXPECT_NEAR(tr->localEulerAngles().z, -15, 1e-4f);
    t.frames(6);
    EXPECT_EQ(tr->localEulerAngles().z, 0.0f);

    tr->setPosition({0, 0, 0});
    auto jump = TweenManager::JumpTo(tr, {2, 0, 0});
    EXPECT_FLOAT_EQ(jump->duration(), 0.5f);
    float top = 0;
    // The arc's top lies between the end points, so the height is sampled on each frame; the
    // landing check then shows y back at 0.
    for (int f = 0; f < 30; ++f) {
        t.frames(1);
        top = std::max(top, tr->position().y);
    }
    EXPECT_NEAR(top, 3, 0.01f);
    EXPECT_EQ(tr->position(), Vec3(2, 0, 0));

    tr->setLocalScale({1, 1, 1});
    bool pulseDone = false;
    // A long tween on the same property, still running when the fall begins, shows whether the
    // fall takes over the scale.
    TweenManager::TweenScale(tr, 3.0f, 10.0f)->onComplete([&] { pulseDone = true; });
    t.frames(3);
    auto fall = TweenManager::FallToGroundAnim(tr);
    // The squash is wide and low at 0.1 s, reverses by 0.2 s and is back to 1 at 0.25 s, fifteen
    // frames in all.
    t.frames(6);
    EXPECT_NEAR(tr->localScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(tr->localScale().y, 0.9f, 1e-4f);
    t.frames(6);
    EXPECT_NEAR(tr->localScale().x, 0.9f, 1e-4f);
    t.frames(3);
    EXPECT_EQ(tr->localScale(), Vec3(1, 1, 1));
    // Ten more seconds would let the 10 s pulse finish and set pulseDone if it were still alive.
    t.frames(600);
    EXPECT_FALSE(pulseDone) << "the running tween was killed, not completed";
    EXPECT_FALSE(fall);
}

TEST_F(TweenManagerTest, DelayValuesAndEasedValues) {
    std::vector<float> values;
    int64_t delayedAt = -1;
    TweenManager::TweenDelay(0.25f, [&] { delayedAt = Time::frameCount(); });
    // A delay without a callback must run out without trying to call anything.
    TweenManager::TweenDelay(0.1f, nullptr);
    TweenManager::TweenFloatTime(0, 10, 0.05f, [&](float v) { values.push_back(v); });
    t.frames(20);
    EXPECT_EQ(delayedAt, 15);
    // 0.05 s is three frames, so the setter is called three times, and the last value is the exact
    // end value.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values.back(), 10.0f);
    // InQuad squares the progress: 0.5 becomes 0.25, and a quarter of 8 is 2. The linear curve
    // gives 4.
    EXPECT_FLOAT_EQ(TweenManager::TweenEasedValue(0, 8, 0.5f, tween::Ease::InQuad), 2.0f);
    EXPECT_FLOAT_EQ(TweenManager::TweenEasedValue(0, 8, 0.5f, tween::Curve::linear()), 4.0f);
}

TEST_F(TweenManagerTest, TextRevealShortcutsShowTheWholeTextAtTheEnd) {
    auto* label = GameObject::createUI("label")->addComponent<Text>();
    // Turned off first to show that the shortcut switches rich text on; otherwise the tags would
    // count as letters.
    label->richText = false;
    auto r = TweenManager::TweenRunTextTime(label, "<color=red>Hi</color> there", 0.4f, true);
    EXPECT_TRUE(label->richText);
    EXPECT_EQ(r->ease(), tween::Ease::Linear);
    Time::setTimeScale(0);
    // Half of the 0.4 s reveals four of the eight visible characters, the space included. The last
    // argument selects unscaled time, so this works at time scale 0.
    t.frames(12);
    EXPECT_EQ(label->visibleText(), "Hi t");
    t.frames(12);
    EXPECT_EQ(label->visibleText(), "Hi there");
}

}  // namespace
