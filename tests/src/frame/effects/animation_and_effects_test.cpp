/*
 * Runs the animation, tween and particle components on simulated time. Each test sets a
 * component's fields, starts it, lets a known number of frames or seconds pass and then reads
 * transforms, running tweens or live particles. Time advances at 60 frames a second, so the waits
 * are chosen to land inside or just after a movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/Kit.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "src/frame/effects/AnimControl.h"
#include "src/frame/effects/HieuUng.h"
#include "src/frame/effects/ParticleEmitter.h"
#include "src/frame/flow/BtnPlay.h"
#include "src/frame/flow/LoadMenu.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Anim::AnimControl;
using Game::Scripts::Manager::All::HieuUng;
using Game::Scripts::Manager::All::StateAnim;

namespace {
// The canvas made here is the parent of the UI objects in the tests, and a camera is created
// before it.
struct Effects : ::testing::Test {
    testing_support::TestRuntime t{"effects"};
    GameObject* canvas = nullptr;
    void SetUp() override {
        GameObject::create("Main Camera")->addComponent<Camera>();
        canvas = Canvas::createRoot("Canvas")->gameObject();
    }
};
}  // namespace

TEST_F(Effects, AnimControlMapsEachStateToItsLoopingAnimation) {
    GameObject* fig = content::kit::figure(canvas, "Zubby", "Zubby", {0, 0});
    t.frames(1);  // AnimControl starts and initialises the controller
    auto* ctl = fig->getComponent<JRB::Animation::AnimationSpineController>();
    auto* anim = fig->getComponent<AnimControl>();
    ASSERT_TRUE(ctl && ctl->isInit);
    // IDLE comes last on purpose: the check after the loop expects "idle" to stay in place when a
    // state outside the enumeration is set.
    struct Case {
        StateAnim state;
        const char* name;
    } cases[] = {{StateAnim::EXCITED, "excited"},
                 {StateAnim::LACDAU, "head_shake"},
                 {StateAnim::RUN, "run"},
                 {StateAnim::JUMP, "jump"},
                 {StateAnim::IDLE, "idle"}};
    for (auto& c : cases) {
        anim->SetAnimationState(c.state);
        EXPECT_EQ(ctl->currentAnim, c.name);
        EXPECT_TRUE(ctl->loop);
        // Looks at what the skeleton plays on track 0 as well as at the name the controller
        // recorded, since the two could differ.
        TrackEntry* e = fig->getComponent<SkeletonGraphic>()->animationState().current(0);
        ASSERT_TRUE(e) << c.name;
        EXPECT_EQ(e->name(), c.name);
    }
    anim->SetAnimationState(StateAnim(42));  // outside the enumeration: nothing changes
    EXPECT_EQ(ctl->currentAnim, "idle");
    t.seconds(5);  // looping: never ends by itself
    EXPECT_EQ(ctl->currentAnim, "idle");
}

TEST_F(Effects, ShakeEndsWhereItStartedOnceAndKeepsGoingWhenLooping) {
    GameObject* host = GameObject::create("HieuUng");
    host->addComponent<HieuUng>();
    ASSERT_TRUE(HieuUng::Instance());
    GameObject* once = GameObject::createUI("Once", canvas);
    GameObject* loop = GameObject::createUI("Loop", canvas);
    // A start away from the origin tells a return to the start from a reset to zero.
    once->rectTransform()->setAnchoredPosition({100, 50});
    Vec3 start = once->transform().localPosition();
    HieuUng::Instance()->ShakeItem(once, false);
    HieuUng::Instance()->ShakeItem(loop, true);
    // A null item has to be accepted without disturbing the two shakes already running.
    HieuUng::Instance()->ShakeItem(nullptr, true);
    t.frames(10);
    EXPECT_NE(once->transform().localPosition(), start);
    // The first check falls about 0.17 s into the shake, this one about 0.67 s in, when the single
    // shake is over. Position and scale are compared exactly, so no small offset may remain.
    t.seconds(0.5);
    EXPECT_EQ(once->transform().localPosition(), start);
    EXPECT_EQ(once->transform().localScale(), Vec3::one());
    EXPECT_FALSE(tween::isTweening(&once->transform()));
    EXPECT_TRUE(tween::isTweening(&loop->transform()));
    t.seconds(3);
    EXPECT_TRUE(tween::isTweening(&loop->transform()));
}

TEST_F(Effects, PlayPulseRunsWhileEnabledAndStopsWithItsButton) {
    GameObject* play = GameObject::createUI("Play", canvas);
    // Inactive while the fields are set, so the pulse starts with these values and not with the
    // defaults.
    play->setActive(false);
    auto* pulse = play->addComponent<Game::Scripts::UI::BtnPlay>();
    pulse->_maxScale = 1.2f;
    pulse->_time = 0.5f;
    play->setActive(true);
    t.frames(45);  // 0.75 s
    EXPECT_NEAR(play->transform().localScale().x, 0.8f, 1e-3);
    // The low of 0.8 is met at 0.75 s and the high of 1.2 at 1.25 s, so one swing between them
    // takes the 0.5 s given as _time.
    t.frames(30);
    EXPECT_NEAR(play->transform().localScale().x, 1.2f, 0.01f);
    play->setActive(false);
    float frozen = play->transform().localScale().x;
    t.seconds(0.3);
    // An exact match over 0.3 s shows that nothing moves the scale after the button is disabled.
    EXPECT_EQ(play->transform().localScale().x, frozen);
    EXPECT_FALSE(tween::isTweening(&play->transform()));
    play->setActive(true);  // enabling again starts the pulse over
    EXPECT_TRUE(tween::isTweening(&play->transform()));
}

TEST_F(Effects, MoveCharacterWalksAllThreeToTheirMarkersTogether) {
    using Game::Scripts::Manager::MENU::LoadMenu;
    GameObject* g = GameObject::create("LoadMenu");
    g->setActive(false);
    auto* menu = g->addComponent<LoadMenu>();
    GameObject* who[3];
    GameObject* where[3];
    // Each figure starts 100 units left of and below its marker: figure 0 goes from (-300, -300)
    // to (-200, -200), figure 2 from (300, -300) to (400, -200).
    for (int i = 0; i < 3; ++i) {
        who[i] = content::kit::marker(canvas, "C" + std::to_string(i), {-300.0f + 300 * i, -300});
        where[i] = content::kit::marker(canvas, "P" + std::to_string(i), {-200.0f + 300 * i, -200});
    }
    menu->_zubby = who[0];
    menu->_moffle = who[1];
    menu->_tizzy = who[2];
    menu->_zubbyPos = where[0];
    menu->_mofflePos = where[1];
    menu->_tizzyPos = where[2];
    g->setActive(true);
    menu->MoveCharacter();
    // All three must have arrived after this one wait, which holds only if they walk at the same
    // time.
    t.seconds(1.05);
    for (int i = 0; i < 3; ++i) {
        Vec3 a = who[i]->transform().position(), b = where[i]->transform().position();
        EXPECT_NEAR(a.x, b.x, 1e-3) << i;
        EXPECT_NEAR(a.y, b.y, 1e-3) << i;
        EXPECT_NEAR(who[i]->transform().localScale().x, 0.8f, 1e-3) << i;
    }
}

TEST_F(Effects, EmitterPlaysOnEveryActivationOnScaledTimeAndEnds) {
    using Game::Scripts::FX::ParticleEmitter;
    GameObject* g = GameObject::createUI("Burst", canvas);
    g->setActive(false);
    auto* e = g->addComponent<ParticleEmitter>();
    e->sprite = "art/fx/sparkle.svg";
    // The maximum is set above the burst so that the objects made (6) can be told from the
    // particles alive (4).
    e->maxParticles = 6;
    e->burst = 4;
    e->lifetime = 0.5f;
    g->setActive(true);
    EXPECT_EQ(g->childCount(), 6);  // every particle object made up front
    EXPECT_EQ(e->liveParticles(), 4);
    Time::setTimeScale(0);
    // Two seconds are four lifetimes of 0.5 s, yet with a time scale of 0 no particle may age.
    t.seconds(2);
    EXPECT_EQ(e->liveParticles(), 4);
    Time::setTimeScale(1);
    // Longer than the 0.5 s lifetime, so the whole burst has died and the emitter counts as
    // finished.
    t.seconds(0.7);
    EXPECT_EQ(e->liveParticles(), 0);
    EXPECT_FALSE(e->isPlaying());
    g->setActive(false);
    g->setActive(true);
    EXPECT_EQ(e->liveParticles(), 4);
    // Still 6 children, so the second activation reused the particle objects instead of adding
    // more.
    EXPECT_EQ(g->childCount(), 6);
}
