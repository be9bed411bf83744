/*
 * Runs three tutorial demo components on a canvas built in code and checks where the tutorial
 * pointer stands as time passes. The fixture lays out one button and two marker places, and each
 * test adds its demo to a new object and hands it what it needs before the first frame runs. The
 * pointer is read through the current TutorialManager, so a test has to see it shown before asking
 * for its position.
 */
#include <gtest/gtest.h>

#include "content/dev/demos/Demo1.h"
#include "content/dev/demos/Demo2.h"
#include "content/dev/demos/Demo3.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "src/interaction/TutorialManager.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using JRB::Tutorial::TutorialManager;

namespace {

class TutorialDemosTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"tutorial-demos"};
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    ScriptedInput input;

    void SetUp() override {
        Registrations::runAll(t.runtime);
        canvas = testing_support::makeCanvas();
        Image* img = testing_support::makeImage("button", canvas->gameObject(), {-300, 0}, {150, 150});
        button = img->gameObject()->addComponent<Button>();
        Image* ia = testing_support::makeImage("a", canvas->gameObject(), {-300, 0}, {1, 1});
        Image* ib = testing_support::makeImage("b", canvas->gameObject(), {300, 0}, {1, 1});
        // Place a lies on the button's own centre and is created after it, so as a raycast target
        // it could take the tap meant for the button.
        ia->raycastTarget = ib->raycastTarget = false;  // places, not buttons
        a = ia->gameObject();
        b = ib->gameObject();
    }
    Vec3 pointer() { return TutorialManager::Current()->pointerTrans->position(); }
    bool shown() { return TutorialManager::Current() && TutorialManager::Current()->IsShown(); }
};

TEST_F(TutorialDemosTest, Demo1PointsAtItsButtonUntilItIsClicked) {
    GameObject::create("demo")->addComponent<JRB::Tutorial::Demo1>()->button = button;
    t.seconds(5.3);
    ASSERT_TRUE(shown());
    EXPECT_NEAR(Vec3::distance(pointer(), button->transform().position()), 0, 1e-4);
    input.tap(ScriptedInput::Target::of(button->gameObject()));
    // Longer than the 5.3 s in which the pointer first appeared, so one that was only hidden would
    // be back by now.
    t.seconds(6);
    EXPECT_FALSE(shown()) << "the click stopped it for good";
}

TEST_F(TutorialDemosTest, Demo2FollowsItsMovingButton) {
    auto* demo = GameObject::create("demo")->addComponent<JRB::Tutorial::Demo2>();
    demo->button = button;
    demo->pos = {a, b};
    t.seconds(6);
    ASSERT_TRUE(shown());
    Vec3 p1 = pointer();
    t.seconds(0.5);
    // Within a frame's movement: the follow runs before the tweens of the frame.
    EXPECT_NEAR(Vec3::distance(pointer(), button->transform().position()), 0, 0.05f);
    // Needed beside the closeness check, which a motionless button and pointer would also pass.
    EXPECT_GT(Vec3::distance(pointer(), p1), 0.1f) << "the button moves and the pointer with it";
}

TEST_F(TutorialDemosTest, Demo3SlidesFromTheFirstPlaceToTheSecond) {
    auto* demo = GameObject::create("demo")->addComponent<JRB::Tutorial::Demo3>();
    demo->button = button;
    demo->pos = {a, b};
    t.seconds(5.2);
    ASSERT_TRUE(shown());
    float start = pointer().x;
    t.seconds(0.4);
    // Place a is at x -300 and b at 300, so a growing x means the pointer is heading for b.
    EXPECT_GT(pointer().x, start) << "towards the second place";
    EXPECT_LE(pointer().x, b->transform().position().x + 1e-4f);
}

}  // namespace
