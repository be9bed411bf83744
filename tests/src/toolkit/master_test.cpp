/*
 * Covers Master's helpers for time text, rich text, scene search, pivots, screen shape and touch.
 * The text functions are pure and run without a runtime, while the scene tests share a fixture
 * that builds a fresh one for each test. Objects are created straight into the active scene, and
 * the order of creation matters wherever a search order is checked.
 */
#include "src/toolkit/Master.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using JRB::Common::Master;

namespace {

// ConvertSecond adds hours and days only when they are reached: 90127 = 86400 + 3600 + 127 gives
// 1d 01:02:07. ConvertSecond2 keeps just minutes and seconds, so the same input gives 02:07.
// ConvertMinute leaves out parts that are zero: 2900 = 2 * 1440 + 20 gives 2d 20m, with no hours.
TEST(MasterTimeTextTest, MatchesTheTables) {
    struct Case {
        std::function<std::string(long long)> fn;
        const char* fnName;
        long long in;
        std::string out;
    };
    // The lambdas give the functions one common signature, so that a single table can hold them
    // all.
    auto s = [](long long v) { return Master::ConvertSecond(v); };
    auto s2 = [](long long v) { return Master::ConvertSecond2(v); };
    auto sp = [](long long v) { return Master::ConvertSecondWithPara(v); };
    auto m = [](long long v) { return Master::ConvertMinute(v); };
    const std::vector<Case> cases = {
        {s, "ConvertSecond", 0, "00"},
        {s, "ConvertSecond", 7, "07"},
        {s, "ConvertSecond", 59, "59"},
        {s, "ConvertSecond", 60, "01:00"},
        {s, "ConvertSecond", 127, "02:07"},
        {s, "ConvertSecond", 3600, "01:00:00"},
        {s, "ConvertSecond", 3727, "01:02:07"},
        {s, "ConvertSecond", 86399, "23:59:59"},
        {s, "ConvertSecond", 86400, "1d 00:00:00"},
        {s, "ConvertSecond", 90127, "1d 01:02:07"},
        {s, "ConvertSecond", -5, "00"},
        {s2, "ConvertSecond2", 127, "02:07"},
        {s2, "ConvertSecond2", 3727, "02:07"},
        {s2, "ConvertSecond2", 90127, "02:07"},
        {sp, "ConvertSecondWithPara", 7, "7s"},
        {sp, "ConvertSecondWithPara", 127, "02m 07s"},
        {sp, "ConvertSecondWithPara", 3727, "01h 02m 07s"},
        {sp, "ConvertSecondWithPara", 86399, "23h 59m 59s"},
        {sp, "ConvertSecondWithPara", 86400, "> 2 days"},
        {m, "ConvertMinute", 45, "45m"},
        {m, "ConvertMinute", 60, "1h"},
        {m, "ConvertMinute", 180, "3h"},
        {m, "ConvertMinute", 200, "3h 20m"},
        {m, "ConvertMinute", 1440, "1d"},
        {m, "ConvertMinute", 1441, "1d 1m"},
        {m, "ConvertMinute", 1500, "1d 1h"},
        {m, "ConvertMinute", 2900, "2d 20m"},
        {m, "ConvertMinute", 3180, "2d 5h"},
        {m, "ConvertMinute", 3200, "2d 5h 20m"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.fnName << "(" << c.in << ")";
}

TEST(MasterTest, ColorRichText) { EXPECT_EQ(Master::ColorRichText("Hi", "FF0000"), "<color=#FF0000>Hi</color>"); }

class MasterSceneTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"master"};
};

// The tree is Item over A and B; A holds a second Item and the inactive Hidden with a Target, and
// B holds its own Target. B's Target is one level higher, so a breadth-first search would return
// that one and fail the check.
TEST_F(MasterSceneTest, GetChildByNameSearchesDepthFirstFromTheParentIncludingInactive) {
    using engine::GameObject;
    GameObject* root = GameObject::create("Item");
    GameObject* a = GameObject::create("A", root);
    GameObject* deep = GameObject::create("Item", a);  // same name as the root: the root wins
    GameObject* hidden = GameObject::create("Hidden", a);
    GameObject* b = GameObject::create("B", root);
    GameObject* bTarget = GameObject::create("Target", b);
    GameObject* aTarget = GameObject::create("Target", hidden);
    hidden->setActive(false);
    EXPECT_EQ(Master::GetChildByName(root, "Item"), root);
    EXPECT_EQ(Master::GetChildByName(a, "Item"), deep);
    EXPECT_EQ(Master::GetChildByName(root, "Hidden"), hidden);
    EXPECT_EQ(Master::GetChildByName(root, "Target"), aTarget) << "depth first: A's subtree before B";
    EXPECT_EQ(Master::GetChildByName(b, "Target"), bTarget);
    EXPECT_EQ(Master::GetChildByName(root, "target"), nullptr) << "names match exactly";
    EXPECT_EQ(Master::GetChildByName(nullptr, "Item"), nullptr);
}

// Has no members: the test needs a component type that nothing else in the scene carries.
struct Marker : engine::Component {};

TEST_F(MasterSceneTest, FindAllObjectsOfTypeCoversActiveSceneRootsInOrderIncludingInactive) {
    using engine::GameObject;
    GameObject* first = GameObject::create("first");
    Marker* m1 = first->addComponent<Marker>();
    GameObject* second = GameObject::create("second");
    GameObject* child = GameObject::create("child", second);
    Marker* m2 = child->addComponent<Marker>();
    // Switching off the root also makes child inactive in the hierarchy, and its Marker must still
    // be found.
    second->setActive(false);
    GameObject* kept = GameObject::create("kept");
    kept->addComponent<Marker>();
    // Moves kept out of the active scene, which is why its Marker is missing from the expected
    // list.
    t.runtime.scenes().dontDestroyOnLoad(kept);
    EXPECT_EQ(Master::FindAllObjectsOfType<Marker>(), (std::vector<Marker*>{m1, m2}));
}

// A pivot change alone would move the rectangle, because its position is measured to the pivot.
// SetPivot has to shift the position by the same offset after scale and rotation, so the cases
// include a turn with unequal scales. There an offset that was scaled or rotated wrongly would
// displace the corners.
TEST_F(MasterSceneTest, SetPivotKeepsTheRectangleOnScreen) {
    using engine::GameObject;
    using engine::Vec2;
    GameObject* canvas = GameObject::createUI("canvas");
    canvas->rectTransform()->setSize({800, 600});
    struct Case {
        float rotation;
        engine::Vec3 scale;
    };
    for (const Case c : {Case{0, {1, 1, 1}}, Case{30, {1, 1, 1}}, Case{-90, {2, 0.5f, 1}}}) {
        SCOPED_TRACE(c.rotation);
        GameObject* g = GameObject::createUI("box", canvas);
        auto* rt = g->rectTransform();
        rt->setSize({200, 100});
        rt->setAnchoredPosition({40, -30});
        rt->setLocalEulerAngles({0, 0, c.rotation});
        rt->setLocalScale(c.scale);
        Vec2 before[4], after[4];
        rt->worldCorners(before);
        Master::SetPivot(rt, {1, 0});
        rt->worldCorners(after);
        EXPECT_EQ(rt->pivot(), Vec2(1, 0));
        // Corners are compared index by index, so a rectangle that covers the same area but is
        // turned or mirrored fails too.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(after[i].x, before[i].x, 1e-3);
            EXPECT_NEAR(after[i].y, before[i].y, 1e-3);
        }
    }
}

TEST(MasterScreenTest, PortraitWhenNarrowerThanTall) {
    engine::RuntimeOptions portrait;
    portrait.screenWidth = 1080;
    portrait.screenHeight = 1920;
    {
        testing_support::TestRuntime t{"portrait", portrait};
        EXPECT_TRUE(Master::IsPortrait());
    }
    testing_support::TestRuntime t{"landscape"};
    EXPECT_FALSE(Master::IsPortrait());
    EXPECT_FALSE(Master::IsAndroid()) << "the desktop is not the mobile platform";
}

TEST_F(MasterSceneTest, HasTouchScreenWhilePressed) {
    using engine::InputEvent;
    using engine::InputEventType;
    EXPECT_FALSE(Master::HasTouchScreen());
    t.runtime.inputState().push(InputEvent{InputEventType::PointerDown, 0, {10, 10}});
    // A pushed event waits in the input state, and a frame has to run before the press is checked.
    t.frames(1);
    EXPECT_TRUE(Master::HasTouchScreen());
    t.runtime.inputState().push(InputEvent{InputEventType::PointerUp, 0, {10, 10}});
    // Two frames follow the release, so the test does not settle what is reported in the frame
    // that handles it.
    t.frames(2);
    EXPECT_FALSE(Master::HasTouchScreen());
}

}  // namespace
