/*
 * Checks cut-out animation from rig text up to the objects on screen. A tiny inline rig goes
 * through the parser, then its data feeds a skeleton, which holds poses and skin, and an animation
 * state, which holds track time and writes the sampled keys into the skeleton's poses. The last
 * two tests load a real rig through the UI and world players, where engine frames drive the same
 * steps. Changes show only after the step that publishes them: a world transform update for poses,
 * a slot reset for skins.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Two parts: an arm hanging off a body; the arm is listed first to show parents may come later.
const char* kRig = R"({
  "name": "Tiny", "size": [100, 200],
  "parts": [
    {"name": "arm", "parent": "body", "position": [10, 20], "pivot": [0.5, 1], "size": [10, 40], "order": 2},
    {"name": "body", "parent": "", "position": [0, 50], "pivot": [0.5, 0], "size": [60, 80], "order": 1}
  ],
  "skins": {"default": {"arm": "arm.svg", "body": "body.svg"}, "Red": {"body": "body_red.svg"}},
  "animations": {
    "wave": {"duration": 2, "events": [0.5], "keys": {"arm": {"rotation": [[0, 0], [1, 90], [2, 0]]}}},
    "bob": {"duration": 1, "keys": {"body": {"offset": [[0, 0, 0], [1, 0, 10]]}}}
  }
})";

// Each call parses the text anew, so tests share no rig data; a skeleton and a state that must use
// the same rig object have to be given the same pointer.
std::shared_ptr<SkeletonData> tiny() { return SkeletonData::parse(kRig, "art/tiny", "tiny"); }

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

}  // namespace

TEST(SkeletonData, ReadsPartsSkinsAndAnimations) {
    auto d = tiny();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->parts().size(), 2u);
    // Parts keep the order of the file, so the arm is 0 and its parent, the body, is 1, although
    // it is listed later.
    EXPECT_EQ(d->parts()[0].parentIndex, 1);
    ASSERT_TRUE(d->findAnimation("wave"));
    EXPECT_FLOAT_EQ(d->findAnimation("wave")->duration, 2);
    EXPECT_EQ(d->findAnimation("wave")->events, std::vector<float>{0.5f});
    EXPECT_EQ(d->attachment("Red", 1), "body_red.svg");
    EXPECT_EQ(d->attachment("Red", 0), "arm.svg");  // falls back to default
}

TEST(SkeletonData, BrokenRigTextIsRefusedWithALogLine) {
    LogCapture log;
    for (const char* text : {"", "{", "[]", R"({"parts": 3})"}) EXPECT_FALSE(SkeletonData::parse(text, "", "bad"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Rig bad is not a rig file"));
}

TEST(Skeleton, ChildPartsFollowTheirParentAndFlipMirrors) {
    // The constructor already computes world transforms: they are read here before any update
    // call.
    Skeleton s(tiny());
    // arm pivot = body pivot (0, 50) + (10, 20)
    expectNear({s.world(0).tx, s.world(0).ty}, {10, 70});
    // A quarter turn takes the arm's offset (10, 20) to (-20, 10); added to the body's pivot (0,
    // 50) that gives (-20, 60).
    s.poses()[1].rotation = 90;  // body turns: the arm's offset turns with it
    s.updateWorldTransform();
    expectNear({s.world(0).tx, s.world(0).ty}, {-20, 60});
    // The reset drops the 90 degree turn first, so the flip is tested alone: x goes from 10 to -10
    // and y stays 70.
    s.setBonesToSetupPose();
    s.setFlipX(true);
    s.updateWorldTransform();
    expectNear({s.world(0).tx, s.world(0).ty}, {-10, 70});
}

TEST(Skeleton, SkinsChangePicturesOnlyAfterSlotsReset) {
    LogCapture log;
    Skeleton s(tiny());
    EXPECT_EQ(s.attachment(1), "body.svg");
    // Choosing a skin only records it; the slots keep the old pictures until they are reset.
    EXPECT_TRUE(s.setSkin("Red"));
    EXPECT_EQ(s.attachment(1), "body.svg");
    s.setSlotsToSetupPose();
    EXPECT_EQ(s.attachment(1), "body_red.svg");
    // An unknown skin is refused and leaves the current one in place.
    EXPECT_FALSE(s.setSkin("Nope"));
    EXPECT_EQ(s.skin(), "Red");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no skin Nope"));
}

TEST(AnimationState, SetAnimationGivesEntryWithDurationAndTellsStartListeners) {
    AnimationState st(tiny());
    std::vector<std::string> started;
    // The listener runs inside setAnimation, so the name is recorded by the time the call returns.
    st.addStartListener([&](TrackEntry& e) { started.push_back(e.name()); });
    TrackEntry* e = st.setAnimation(0, "wave", true);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->duration(), 2);
    EXPECT_TRUE(e->loop);
    EXPECT_EQ(started, std::vector<std::string>{"wave"});

    LogCapture log;
    // A refused name returns null, keeps the running entry and calls no start listener.
    EXPECT_EQ(st.setAnimation(0, "fly", false), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Animation not found: fly"));
    EXPECT_EQ(st.current(0), e);  // the unknown name changed nothing
    EXPECT_EQ(started.size(), 1u);

    st.clearTracks();
    EXPECT_EQ(st.current(0), nullptr);
}

TEST(AnimationState, KeysInterpolateLinearlyLoopWrapsAndTimeScaleScales) {
    auto d = tiny();
    Skeleton s(d);
    AnimationState st(d);
    // The wave rises to 90 at 1 s and is back at 0 at 2 s. With looping, 2.5 s wraps to 0.5 s and
    // gives 45; without it, time stays at the end and gives 0. A time scale of 2 turns 0.25 s into
    // 0.5 s, again 45.
    struct Case {
        bool loop;
        float timeScale, advance, rotation;
    } cases[] = {
        {true, 1, 0.5f, 45},  {true, 1, 2.5f, 45}, {false, 1, 2.5f, 0},
        {false, 1, 1.5f, 45}, {true, 0, 0.5f, 0},  {true, 2, 0.25f, 45},
    };
    for (auto& c : cases) {
        // Setting the animation again starts from time 0; otherwise the advances of the cases
        // would add up.
        st.setAnimation(0, "wave", c.loop);
        // The scale belongs to the state, not to the entry, so each case has to set its own.
        st.timeScale = c.timeScale;
        st.update(c.advance);
        // The update only moves track time; the pose changes here. The cases expecting 0 come
        // after ones that left 45, so apply must overwrite the old rotation.
        st.apply(s);
        EXPECT_NEAR(s.poses()[0].rotation, c.rotation, 1e-3) << c.loop << " " << c.timeScale << " " << c.advance;
    }
}

TEST(SkeletonPlayer, BuildsPartsInDrawOrderAndAdvancesOnScaledTime) {
    testing_support::TestRuntime t("anim");
    GameObject* g = GameObject::createUI("Figure");
    auto* p = g->addComponent<SkeletonGraphic>();
    p->skeletonDataAsset = "art/characters/Zubby/rig.json";
    ASSERT_TRUE(p->initialize());
    ASSERT_GE(g->childCount(), 8);
    // Children follow the rig's draw order, so the cape comes first and the face later.
    EXPECT_EQ(g->child(0)->name(), "cape");
    EXPECT_EQ(g->child(7)->name(), "face");
    EXPECT_EQ(p->partPicture("body"), "art/characters/Zubby/body.svg");

    TrackEntry* e = p->animationState().setAnimation(0, "run", true);
    ASSERT_TRUE(e);
    // At scale 0 frames still run but the track must not move. The scale is global, so it goes
    // back to 1 before the next frames: six of 1/60 s make 0.1 s.
    Time::setTimeScale(0);
    t.frames(10);
    EXPECT_FLOAT_EQ(e->trackTime, 0);
    Time::setTimeScale(1);
    t.frames(6);
    EXPECT_NEAR(e->trackTime, 0.1f, 1e-4);

    // The order matters: pick the skin, reset the slots to take its pictures, then refresh so that
    // the part objects show them.
    p->skeleton().setSkin("Dracura");
    p->skeleton().setSlotsToSetupPose();
    p->refresh();
    EXPECT_EQ(p->partPicture("body"), "art/characters/Zubby/body_dracura.svg");
}

TEST(SkeletonPlayer, WorldKindScalesPixelsToWorldUnitsAndAMissingRigIsEmpty) {
    testing_support::TestRuntime t("anim");
    GameObject* g = GameObject::create("Figure");
    auto* p = g->addComponent<SkeletonAnimation>();
    p->skeletonDataAsset = "art/characters/Zubby/rig.json";
    ASSERT_TRUE(p->initialize());
    // The world player divides rig pixels by 108, so a height of 92 becomes about 0.852 units.
    EXPECT_NEAR(p->partObject("body")->transform().localPosition().y, 92.0f / 108.0f, 1e-4);
    // Each part's picture covers its rig size around its rig pivot (pivot (0.5, 0.1) for the body).
    auto* body = p->partObject("body")->getComponent<SpriteRenderer>();
    ASSERT_TRUE(body);
    Rect r;
    ASSERT_TRUE(body->localBounds(r));
    // These bounds are in rig pixels, unlike the position above. With size 170 by 150 and pivot
    // (0.5, 0.1), the left edge is -0.5 * 170 = -85 and the bottom edge -0.1 * 150 = -15.
    EXPECT_NEAR(r.width, 170, 0.5);
    EXPECT_NEAR(r.height, 150, 0.5);
    EXPECT_NEAR(r.x, -85, 0.5);
    EXPECT_NEAR(r.y, -15, 0.5);

    LogCapture log;
    GameObject* h = GameObject::create("Ghost");
    auto* q = h->addComponent<SkeletonAnimation>();
    q->skeletonDataAsset = "art/characters/Nobody/rig.json";
    // A missing rig file makes initialize return false before any part object is built.
    EXPECT_FALSE(q->initialize());
    EXPECT_EQ(h->childCount(), 0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Rig file missing"));
    t.frames(2);  // an empty player updates harmlessly
}
