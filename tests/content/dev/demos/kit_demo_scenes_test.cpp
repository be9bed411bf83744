// The kit's demo scenes, opened by name as `--scene` does, run without an error and answer the
// drags and keys their captions name.
#include <gtest/gtest.h>

#include <string>

#include "content/dev/demos/DemoDragObject.h"
#include "content/dev/demos/DragFollowPathDemo.h"
#include "content/dev/demos/MoveFollowPathDemo.h"
#include "content/dev/demos/TestAnim.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/ui/Text.h"
#include "src/interaction/AnimationSpineController.h"
#include "src/interaction/DragFollowPath.h"
#include "src/interaction/TutorialManager.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using namespace JRB::ActionLib;

namespace {

// Every test gets a new instance, so no scene or key press carries over from one test to the next.
// The runtime is declared first and is therefore destroyed last, after the input.
class KitDemoScenes : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"kit-demos"};
    ScriptedInput input;

    void SetUp() override { Registrations::runAll(t.runtime); }
    // Tests look at the scene one frame after loading. The registrations from SetUp must have run
    // by then.
    void open(const std::string& scene) {
        t.runtime.scenes().loadSceneNow(scene);
        t.frames(1);
    }
    // Turns a world position into the screen point that a drag needs, at 108 canvas units to one
    // world unit: world (2, -1) becomes canvas (216, -108), and canvasToScreen does the rest.
    // Depth is dropped.
    static Vec2 screenOf(GameObject* g) {
        Vec3 w = g->transform().position();
        return testing_support::canvasToScreen({w.x * 108, w.y * 108});
    }
};

TEST_F(KitDemoScenes, EveryDemoOpensAndRunsWithoutAnError) {
    for (const char* scene :
         {"Demo1", "Demo2", "Demo3", "DemoDragObject", "DragFollowPathDemo", "MoveFollowPathDemo", "TestAnim"}) {
        SCOPED_TRACE(scene);
        // The capture starts before the scene opens, so errors logged while loading count too. A
        // new one for each scene keeps a failure with the scene that SCOPED_TRACE names.
        LogCapture log;
        open(scene);
        EXPECT_NE(findObject(std::string(scene) == "TestAnim" ? "Zubby" : "Demo"), nullptr);
        t.seconds(3);
        for (const LogLine& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

// The hand's pointed spot, and whether it is on screen.
struct Hand {
    static JRB::Tutorial::TutorialManager* manager() { return JRB::Tutorial::TutorialManager::Current(); }
    static bool shown() { return manager() && manager()->IsShown(); }
    // Reads through the manager without a null check, so call it only once shown() has been
    // asserted.
    static Vec3 at() { return manager()->pointerTrans->position(); }
};

TEST_F(KitDemoScenes, Demo1PointsAtItsButtonUntilItIsClicked) {
    open("Demo1");
    t.seconds(2);
    ASSERT_TRUE(Hand::shown()) << "the hand comes after 1.5 s without a touch";
    GameObject* button = findObject("Button");
    EXPECT_NEAR(Vec3::distance(Hand::at(), button->transform().position()), 0, 1e-4);
    input.tap(ScriptedInput::Target::of(button));
    // Longer than the 1.5 s wait, so a hand that was merely hidden by the tap would have come back
    // by now.
    t.seconds(4);
    EXPECT_FALSE(Hand::shown()) << "the click stopped it for good";
}

TEST_F(KitDemoScenes, Demo2FollowsItsSlidingButton) {
    open("Demo2");
    t.seconds(2);
    ASSERT_TRUE(Hand::shown());
    Vec3 before = Hand::at();
    t.seconds(0.5);
    // Within a frame's movement: the follow runs before the tweens of the frame.
    EXPECT_NEAR(Vec3::distance(Hand::at(), findObject("Button")->transform().position()), 0, 0.05f);
    // The closeness check alone would also pass with a button and hand that both stand still; this
    // one proves movement.
    EXPECT_GT(Vec3::distance(Hand::at(), before), 0.1f) << "the button moves and the hand with it";
}

TEST_F(KitDemoScenes, Demo3SlidesFromTheLeftPlaceToTheRight) {
    open("Demo3");
    t.seconds(1.7);
    ASSERT_TRUE(Hand::shown());
    float start = Hand::at().x;
    t.seconds(0.4);
    EXPECT_GT(Hand::at().x, start) << "towards the right place";
    // The small margin lets the hand rest exactly on the right place but not overshoot it.
    EXPECT_LE(Hand::at().x, findObject("Right")->transform().position().x + 1e-4f);
}

TEST_F(KitDemoScenes, DragObjectDemoMakesBothBoxesDraggable) {
    open("DemoDragObject");
    for (const char* name : {"Box1", "Box2"}) {
        GameObject* box = findObject(name);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->getComponent<DragObject>()->isInit) << name;
    }
    GameObject* box = findObject("Box1");
    Vec3 before = box->transform().position();
    input.drag(screenOf(box), screenOf(box) + Vec2{200, 0}, 12);
    t.frames(20);
    // The box must move more than one world unit, which is 108 canvas units, so a slight twitch
    // under the press does not pass as a drag.
    EXPECT_GT(box->transform().position().x, before.x + 1);
}

TEST_F(KitDemoScenes, PathDemoShowsProgressAndStartsAgainOnR) {
    open("DragFollowPathDemo");
    auto* follower = findObjectOfType<DragFollowPath>();
    auto* text = findObject("Progress")->getComponent<Text>();
    ASSERT_TRUE(follower && text);
    EXPECT_EQ(text->text(), "Progress: 0%");
    GameObject* box = findObject("Box");
    input.drag(screenOf(box), screenOf(box) + Vec2{120, 0}, 20);
    t.frames(30);
    EXPECT_GT(follower->Progress(), 0);
    // The expected label is built from the live progress, so the test does not depend on how far
    // the drag gets. It would accept any wording, which is why the next line pins the format with
    // a fixed value: 0.4 gives 40%.
    EXPECT_EQ(text->text(), DragFollowPathDemo::ProgressText(follower->Progress()));
    EXPECT_EQ(DragFollowPathDemo::ProgressText(0.4f), "Progress: 40%");
    input.key('r');
    t.frames(3);
    EXPECT_EQ(text->text(), "Progress: 0%");
    // Both the label and the follower are checked, since a reset of the text alone would leave the
    // box part of the way along.
    EXPECT_EQ(follower->Progress(), 0);
}

TEST_F(KitDemoScenes, WalkDemoStepsWalksAndStops) {
    open("MoveFollowPathDemo");
    auto* walk = findObjectOfType<MoveFollowPathDemo>();
    ASSERT_NE(walk, nullptr);
    // A reference, so each later position() call reads where the mover is at that moment.
    Transform& mover = walk->mover->transform();
    CustomPath* path = walk->path.get();
    // One press moves one step, and kSteps presses reach the end of the path. GetPos takes a
    // fraction of the path, 0 for its start and 1 for its end.
    for (int i = 0; i < MoveFollowPathDemo::kSteps; ++i) {
        input.key('a');
        t.frames(2);
    }
    EXPECT_EQ(walk->Count(), MoveFollowPathDemo::kSteps);
    EXPECT_NEAR(Vec3::distance(mover.position(), path->GetPos(1)), 0, 1e-4);
    input.key('a');
    t.frames(2);
    EXPECT_EQ(walk->Count(), 0) << "after the last point, back to the first";

    // The walk sets off from the first point, where the extra step has just put the count back to
    // 0, so distance from GetPos(0) shows that it has begun.
    input.key('m');
    t.seconds(0.2);
    Vec3 midway = mover.position();
    EXPECT_GT(Vec3::distance(midway, path->GetPos(0)), 0.1f);
    input.key('s');
    t.seconds(0.5);
    // The midway point was read before S was pressed, so the mover may travel a little further
    // before the key takes effect; 0.3 leaves room for that.
    EXPECT_NEAR(Vec3::distance(mover.position(), midway), 0, 0.3f) << "S stops the walk";
    // Either carrying on or starting over would satisfy the checks below, which look only at the
    // end of the walk.
    input.key('m');
    t.seconds(4);
    EXPECT_EQ(walk->Count(), MoveFollowPathDemo::kSteps);
    EXPECT_NEAR(Vec3::distance(mover.position(), path->GetPos(1)), 0, 1e-4);
}

TEST_F(KitDemoScenes, AnimationDemoPlaysExcitedLoopingOnSpace) {
    open("TestAnim");
    auto* c = findObject("Zubby")->getComponent<JRB::Animation::AnimationSpineController>();
    ASSERT_TRUE(c && c->isInit);
    // Checked before the key press, so that finding "excited" afterwards proves Space caused it.
    EXPECT_NE(c->currentAnim, "excited");
    input.key(Key::Space);
    t.frames(2);
    EXPECT_EQ(c->currentAnim, "excited");
    EXPECT_TRUE(c->loop);
}

}  // namespace
