#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "src/interaction/CustomPath.h"
#include "src/interaction/DragFollowPath.h"
#include "src/interaction/PointDir.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using namespace JRB::ActionLib;
using Dir = PointDir::DirOption;

namespace {

// An anchor at p with both handles on it (a straight segment to its neighbours).
GameObject* anchor(GameObject* path, Vec3 p, Dir dir = Dir::None) {
    GameObject* a = GameObject::create("A", path);
    a->transform().setPosition(p);
    GameObject::create("In", a)->transform().setPosition(p);
    GameObject::create("Out", a)->transform().setPosition(p);
    // The component is added only when a direction is given, so an anchor without one is told
    // apart from an anchor that carries a direction.
    if (dir != Dir::None) a->addComponent<PointDir>()->dir = dir;
    return a;
}

class PathFollowingTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"path-following"};
    Canvas* canvas = testing_support::makeCanvas();
    ScriptedInput input;
    CustomPath* path = nullptr;

    // A path along y = 0 from x = -3 to x = 3 in two segments, pushed to the right.
    void straightPath() {
        // Only the first anchor gets a direction, yet one push to the right carries the object
        // over both segments, so that direction holds on past the middle anchor.
        path = GameObject::create("Path")->addComponent<CustomPath>();
        anchor(path->gameObject(), {-3, 0, 0}, Dir::Right);
        anchor(path->gameObject(), {0, 0, 0});
        anchor(path->gameObject(), {3, 0, 0});
        // Measured once all three anchors exist, because the lengths come from them: 3 and 3, 6 in
        // total.
        path->Measure();
    }
    // The pushed object (a 150-unit square at the canvas centre) and its follower.
    DragFollowPath* follower() {
        Image* box = testing_support::makeImage("Box", canvas->gameObject(), {0, 0}, {150, 150});
        auto* f = GameObject::create("Follower")->addComponent<DragFollowPath>();
        f->dragObject = box->gameObject()->addComponent<EventTrigger>();
        // The pointer is copied here, so straightPath() has to run before follower(); otherwise
        // the follower gets null.
        f->movePath = path;
        return f;
    }
    // One world unit is 108 canvas units: world x -3 becomes canvas x -324. z is dropped.
    Vec2 screenOf(Vec3 world) { return testing_support::canvasToScreen({world.x * 108, world.y * 108}); }
};

// The path is 6 units long and is walked in 30 steps, so one step is 0.2 units and 1/30 of the
// progress.
TEST_F(PathFollowingTest, ThirtyStepsReportProgressUpToOneAndStopAtTheEnd) {
    straightPath();
    DragFollowPath* f = follower();
    std::vector<float> reports;
    f->OnProgress.addListener([&](float p) { reports.push_back(p); });
    f->Init();
    Transform& box = f->DragObject()->transform();
    // The box was made at the canvas centre; Init has put it at the start of the path.
    EXPECT_NEAR(box.position().x, -3, 1e-4);
    // A long push to the right in small moves, well past the path's end.
    input.drag(screenOf({-3, 0, 0}), screenOf({6, 0.4f, 0}), 120);
    // The drag covers 9 units in 120 moves, 0.075 each and so less than a step; ten more frames
    // let the last move take effect.
    t.frames(130);
    ASSERT_EQ(reports.size(), 30u);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    // The fifteenth report: 15 / 30 = 0.5.
    EXPECT_NEAR(reports[14], 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(f->Progress(), 1.0f);
    EXPECT_NEAR(box.position().x, 3, 1e-4);
    EXPECT_NEAR(box.position().y, 0, 1e-4) << "a diagonal finger moves the object along the step only";

    input.drag(screenOf({3, 0, 0}), screenOf({5, 0, 0}), 30);
    t.frames(40);
    EXPECT_EQ(reports.size(), 30u) << "after the last step further drags do nothing";
    EXPECT_NEAR(box.position().x, 3, 1e-4);

    // Reset undoes a finished run as well: progress and position both go back to the start.
    f->Reset();
    EXPECT_EQ(f->Progress(), 0);
    EXPECT_NEAR(box.position().x, -3, 1e-4);
}

TEST_F(PathFollowingTest, DraggingAgainstTheAllowedDirectionNeverMoves) {
    straightPath();
    DragFollowPath* f = follower();
    f->Init();
    int reports = 0;
    f->OnProgress.addListener([&](float) { ++reports; });
    // The finger goes 3 units left and 1 up, while the first step points right, so no part of the
    // movement may count.
    input.drag(screenOf({-3, 0, 0}), screenOf({-6, 1, 0}), 40);
    t.frames(50);
    EXPECT_NEAR(f->DragObject()->transform().position().x, -3, 1e-4);
    EXPECT_EQ(reports, 0);
}

TEST(PathFollowingMath, DragConversionOnTheStep) {
    struct Case {
        Vec3 drag, step;
        Dir dir;
        Vec3 want;
    } cases[] = {
        {{1, 1, 0}, {2, 0, 0}, Dir::Right, {1, 0, 0}},                      // horizontal step: the drag's x only
        {{1, 1, 0}, {0, 2, 0}, Dir::Up, {0, 1, 0}},                         // vertical step: the drag's y only
        {{1, 0, 0}, {1, 1, 0}, Dir::Right, {0.70710678f, 0.70710678f, 0}},  // 45 degrees: the travel laid on the step
        {{0.2f, 1, 0}, {1, 2, 0}, Dir::Right, {0.2f, 0.4f, 0}},             // steep step: (x, x/k), the shorter
        {{0, 1, 0}, {1, 1, 0}, Dir::None, {0, 0, 0}},                       // no direction: nothing along the step
    };
    // In the steep case the step's x to y ratio is 0.5, so the drag's x of 0.2 gives y = 0.2 / 0.5
    // = 0.4. Going by the drag's y of 1 would give (0.5, 1), which is longer and so not chosen.
    for (const auto& c : cases) {
        Vec3 got = DragFollowPath::ConvertDragVt(c.drag, c.step, c.dir);
        EXPECT_NEAR(got.x, c.want.x, 1e-5);
        EXPECT_NEAR(got.y, c.want.y, 1e-5);
    }
    EXPECT_TRUE(DragFollowPath::CheckAbleDir({0, 1, 0}, Dir::Up));
    EXPECT_FALSE(DragFollowPath::CheckAbleDir({0, -1, 0}, Dir::Up));
    EXPECT_FALSE(DragFollowPath::CheckAbleDir({1, 1, 0}, Dir::None));
}

// A lookup gives the segment's index and the fraction within it. Progress beyond 1 is held at the
// end of the last segment, and 0.25 of 6 units is 1.5 from the start, hence x = -1.5.
TEST_F(PathFollowingTest, ProgressLookupAndBadAuthoredPaths) {
    straightPath();
    EXPECT_EQ(path->GetInforPath(0), std::make_pair(0, 0.0f));
    EXPECT_EQ(path->GetInforPath(1), std::make_pair(1, 1.0f));
    EXPECT_EQ(path->GetInforPath(2), std::make_pair(1, 1.0f));
    EXPECT_NEAR(path->GetPos(0.25f).x, -1.5f, 1e-4);

    // More lengths than anchor pairs, and a zero length: bounded, with one error line.
    LogCapture log;
    // Two anchor pairs but three lengths: index 2 has no end anchor. The zero at the front must
    // give fraction 0 at progress 0, not a division by zero.
    path->pathLengths = {0, 3, 3};
    path->totalLength = 6;
    EXPECT_EQ(path->GetInforPath(0), std::make_pair(0, 0.0f));
    // Full progress falls in the surplus length; the result is the last anchor's position, and the
    // error is logged.
    Vec3 end = path->GetPos(1.0f);
    EXPECT_NEAR(end.x, 3, 1e-4);
    EXPECT_TRUE(log.contains(LogLevel::Error, "has no end anchor"));
}

}  // namespace
