/*
 * Runs the ready-made tweens for transforms, UI, camera and colours against real components and
 * compares the properties with hand-computed values. A fixture supplies a runtime that is stepped
 * frame by frame; 60 frames make one second, so 30 frames are the half-way point of a one-second
 * tween. Simple properties share one table of closures, while rotation modes, shakes, jumps, text
 * reveal and free values get tests of their own. Half-way values are compared with a tolerance,
 * but end values mostly with exact equality, because a tween must land on its target value without
 * rounding drift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace engine::tween;

namespace {

// GoogleTest builds a new fixture for each test, so the objects and tweens of one test do not
// carry over into the next.
class KindsTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"tween-kinds"};
};

// These flatten vectors and colours to plain floats, so that one table can hold properties of
// different types and compare them element by element.
std::vector<float> v3(Vec3 v) { return {v.x, v.y, v.z}; }
std::vector<float> v2(Vec2 v) { return {v.x, v.y}; }
std::vector<float> c4(Color c) { return {c.r, c.g, c.b, c.a}; }

// Every property kind: set a start value after making the tween (it is read when the tween starts),
// check half way with a linear ease, then the exact end.
TEST_F(KindsTest, EachKindStartsWhereItsTargetStandsAndEndsExactly) {
    GameObject* parent = GameObject::create("parent");
    // The offset and scaled parent makes world and local values differ: the child at world x 12
    // has local x (12 - 10) / 2 = 1. A tween that mixed up the two spaces would miss its expected
    // values.
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 1});
    GameObject* child = GameObject::create("child", parent);
    Transform* tr = &child->transform();
    GameObject* ui = GameObject::createUI("ui");
    RectTransform* rt = ui->rectTransform();
    auto* image = ui->addComponent<Image>();
    auto* group = ui->addComponent<CanvasGroup>();
    auto* label = GameObject::createUI("label")->addComponent<Text>();
    auto* sprite = GameObject::create("sprite")->addComponent<SpriteRenderer>();
    auto* cam = GameObject::create("cam")->addComponent<Camera>();

    // One row per property. The closures capture the objects above by reference and are called
    // only in the loop below, so building the table starts no tween and changes no property.
    struct Case {
        const char* name;
        // A factory rather than a finished tween: tweens made while the table is built would all
        // run together and overwrite each other's properties.
        std::function<TweenRef()> make;
        std::function<void()> setStart;
        std::function<std::vector<float>()> read;
        std::vector<float> half, end;
    };
    const Case cases[] = {
        {"world move",
         [&] {
             return moveTo(tr, {14, 4, 0}, 1);
         },
         [&] {
             tr->setPosition({12, 0, 0});
         },
         [&] { return v3(tr->position()); },
         {13, 2, 0},
         {14, 4, 0}},
        {"local move",
         [&] {
             return localMoveTo(tr, {2, 2, 0}, 1);
         },
         [&] {
             tr->setLocalPosition({0, 0, 0});
         },
         [&] { return v3(tr->localPosition()); },
         {1, 1, 0},
         {2, 2, 0}},
        {"world y",
         [&] { return moveYTo(tr, 6, 1); },
         [&] {
             tr->setPosition({11, 2, 0});
         },
         [&] { return v3(tr->position()); },
         {11, 4, 0},
         {11, 6, 0}},
        {"local x",
         [&] { return localMoveAxisTo(tr, Axis::X, 4, 1); },
         [&] {
             tr->setLocalPosition({0, 1, 0});
         },
         [&] { return v3(tr->localPosition()); },
         {2, 1, 0},
         {4, 1, 0}},
        {"anchored",
         [&] {
             return anchorMoveTo(rt, {100, -50}, 1);
         },
         [&] {
             rt->setAnchoredPosition({0, 0});
         },
         [&] { return v2(rt->anchoredPosition()); },
         {50, -25},
         {100, -50}},
        {"anchored y",
         [&] { return anchorMoveAxisTo(rt, Axis::Y, 30, 1); },
         [&] {
             rt->setAnchoredPosition({7, 10});
         },
         [&] { return v2(rt->anchoredPosition()); },
         {7, 20},
         {7, 30}},
        {"scale",
         [&] {
             return scaleTo(tr, {3, 1, 1}, 1);
         },
         [&] {
             tr->setLocalScale({1, 1, 1});
         },
         [&] { return v3(tr->localScale()); },
         {2, 1, 1},
         {3, 1, 1}},
        {"uniform scale",
         [&] { return scaleTo(tr, 0.0f, 1); },
         [&] {
             tr->setLocalScale({1, 2, 1});
         },
         [&] { return v3(tr->localScale()); },
         {0.5f, 1, 0.5f},
         {0, 0, 0}},
        {"scale y",
         [&] { return scaleAxisTo(tr, Axis::Y, 1.06f, 1); },
         [&] {
             tr->setLocalScale({0.9f, 1, 1});
         },
         [&] { return v3(tr->localScale()); },
         {0.9f, 1.03f, 1},
         {0.9f, 1.06f, 1}},
        {"size",
         [&] {
             return sizeTo(rt, {200, 300}, 1);
         },
         [&] {
             rt->setSizeDelta({100, 100});
         },
         [&] { return v2(rt->sizeDelta()); },
         {150, 200},
         {200, 300}},
        {"height",
         [&] { return sizeAxisTo(rt, Axis::Y, 0, 1); },
         [&] {
             rt->setSizeDelta({100, 100});
         },
         [&] { return v2(rt->sizeDelta()); },
         {100, 50},
         {100, 0}},
        {"camera size",
         [&] { return orthoSizeTo(cam, 7, 1); },
         [&] { cam->setOrthographicSize(5); },
         [&] { return std::vector<float>{cam->orthographicSize()}; },
         {6},
         {7}},
        {"image alpha",
         [&] { return fadeTo(image, 0.0f, 1); },
         [&] {
             image->setColor({1, 0, 0, 1});
         },
         [&] { return c4(image->color()); },
         {1, 0, 0, 0.5f},
         {1, 0, 0, 0}},
        {"image colour",
         [&] {
             return colorTo(image, {0, 0, 1, 0}, 1);
         },
         [&] {
             image->setColor({1, 1, 1, 1});
         },
         [&] { return c4(image->color()); },
         {0.5f, 0.5f, 1, 0.5f},
         {0, 0, 1, 0}},
        {"text alpha",
         [&] { return fadeTo(label, 1.0f, 1); },
         [&] {
             label->setColor({0, 0, 0, 0});
         },
         [&] { return c4(label->color()); },
         {0, 0, 0, 0.5f},
         {0, 0, 0, 1}},
        {"sprite colour",
         [&] { return colorTo(sprite, Color::red(), 1); },
         [&] { sprite->setColor(Color::white()); },
         [&] { return c4(sprite->color()); },
         {1, 0.5f, 0.5f, 1},
         {1, 0, 0, 1}},
        {"sprite alpha",
         [&] { return fadeTo(sprite, 0.0f, 1); },
         [&] { sprite->setColor(Color::white()); },
         [&] { return c4(sprite->color()); },
         {1, 1, 1, 0.5f},
         {1, 1, 1, 0}},
        {"group alpha",
         [&] { return fadeTo(group, 0.0f, 1); },
         [&] { group->setAlpha(1); },
         [&] { return std::vector<float>{group->alpha()}; },
         {0.5f},
         {0}},
        {"fill",
         [&] { return fillTo(image, 0.0f, 1); },
         [&] { image->setFillAmount(1); },
         [&] { return std::vector<float>{image->fillAmount()}; },
         {0.5f},
         {0}},
    };
    for (const auto& c : cases) {
        // The tween is made before the start value is set. If it read its start when made, the
        // half-way check would be off, since the property still holds what the previous row left
        // there.
        TweenRef tw = c.make()->setEase(Ease::Linear);
        c.setStart();
        t.frames(30);
        auto half = c.read();
        // Has to be an ASSERT: the loop below indexes both vectors with the same counter, so a
        // length mismatch must end the test first.
        ASSERT_EQ(half.size(), c.half.size()) << c.name;
        for (size_t i = 0; i < half.size(); ++i) EXPECT_NEAR(half[i], c.half[i], 1e-3f) << c.name << " [" << i << "]";
        t.frames(30);
        // Compares the floats exactly, so the last frame must write the target value itself and
        // not a blend that merely comes close.
        EXPECT_EQ(c.read(), c.end) << c.name;
        EXPECT_FALSE(tw) << c.name;
    }
}

TEST_F(KindsTest, RotateModes) {
    struct Case {
        RotateMode mode;
        float from, to, half, end;
    };
    // Shortest wraps the difference into half a turn: from 10 to 350 is +340, taken as -20, so
    // half way reads 0. The end still reads 350 as requested, not the equivalent -10. FullAngle
    // takes the plain difference, so 0 to 720 makes two turns. Add treats the target as an offset:
    // 30 + 90 = 120, with 75 half way.
    const Case cases[] = {
        {RotateMode::Shortest, 350, 10, 360, 10},  // through 360, not back through 180
        {RotateMode::Shortest, 0, -15, -7.5f, -15}, {RotateMode::Shortest, 10, 350, 0, 350},
        {RotateMode::FullAngle, 0, 720, 360, 720},  {RotateMode::FullAngle, 350, 10, 180, 10},
        {RotateMode::Add, 30, 90, 75, 120},
    };
    GameObject* g = GameObject::create("g");
    Transform* tr = &g->transform();
    for (const auto& c : cases) {
        // The start angle is set before the tween here, and each tween runs its full 60 frames, so
        // none is left over to disturb the next case.
        tr->setLocalEulerAngles({0, 0, c.from});
        localRotateTo(tr, {0, 0, c.to}, 1, c.mode)->setEase(Ease::Linear);
        t.frames(30);
        EXPECT_NEAR(tr->localEulerAngles().z, c.half, 1e-3f) << int(c.mode) << " " << c.from << "->" << c.to;
        t.frames(30);
        EXPECT_EQ(tr->localEulerAngles().z, c.end) << int(c.mode) << " " << c.from << "->" << c.to;
    }
    GameObject* child = GameObject::create("child", g);
    tr->setLocalEulerAngles({0, 0, 30});
    // rotateTo works in world space: with the parent turned by 30, a world angle of 90 leaves a
    // local angle of 60.
    rotateTo(&child->transform(), {0, 0, 90}, 0.5f);
    t.frames(30);
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-4f);
    EXPECT_NEAR(child->transform().localEulerAngles().z, 60, 1e-4f);
}

TEST_F(KindsTest, ShakeStaysWithinItsStrengthFadesAndEndsWhereItStarted) {
    // A fixed seed makes the random directions, and with them the early and late maxima compared
    // below, the same on every run.
    Random::seed(7);
    GameObject* g = GameObject::create("g");
    Transform* tr = &g->transform();
    tr->setLocalPosition({1, 2, 0});
    shakePosition(tr, 1, 0.5f, 10, 90, false, true)->setEase(Ease::Linear);
    float early = 0, late = 0;
    // Stops at frame 59 because frame 60 finishes the shake and puts the position back; that is
    // checked separately after the loop.
    for (int f = 1; f <= 59; ++f) {
        t.frames(1);
        Vec3 off = tr->localPosition() - Vec3{1, 2, 0};
        EXPECT_LE(off.length(), 0.5f + 1e-4f);
        EXPECT_EQ(off.z, 0.0f);
        (f <= 20 ? early : late) = std::max(f <= 20 ? early : late, off.length());
    }
    EXPECT_GT(early, late) << "fade-out shrinks the shake";
    t.frames(1);
    EXPECT_EQ(tr->localPosition(), Vec3(1, 2, 0));

    // Without randomness each point leaves opposite to the previous one; vibrato sets their count.
    tr->setLocalEulerAngles({0, 0, 20});
    // A vibrato of 4 over 60 frames puts a point every 15 frames. The last one, at frame 60, is
    // the return to the start, so only frames 15, 30 and 45 count as peaks. With the final flag
    // false there is no fade-out, and the peaks keep the same size.
    shakeRotation(tr, 1, 10.0f, 4, 0, false, false)->setEase(Ease::Linear);
    std::vector<float> peaks;
    for (int f = 1; f <= 60; ++f) {
        t.frames(1);
        if (f % 15 == 0 && f < 60) peaks.push_back(tr->localEulerAngles().z - 20);
    }
    ASSERT_EQ(peaks.size(), 3u);
    for (float p : peaks) EXPECT_NEAR(std::fabs(p), std::fabs(peaks[0]), 1e-3f);
    // A negative product means the two neighbouring peaks have opposite signs.
    EXPECT_LT(peaks[0] * peaks[1], 0.0f);
    EXPECT_LT(peaks[1] * peaks[2], 0.0f);
    EXPECT_EQ(tr->localEulerAngles(), Vec3(0, 0, 20));

    tr->setLocalScale({1, 1, 1});
    // The first pass lasts 30 frames and ends on the starting scale. The endless yoyo then plays
    // it backwards, so 12 frames later the scale is away from 1 again.
    shakeScale(tr, 0.5f, 0.1f)->setLoops(-1, LoopType::Yoyo);
    t.frames(30);
    EXPECT_EQ(tr->localScale(), Vec3(1, 1, 1));
    t.frames(12);
    EXPECT_NE(tr->localScale(), Vec3(1, 1, 1));
}

TEST_F(KindsTest, JumpFollowsItsArcsAndLandsExactly) {
    GameObject* g = GameObject::create("g");
    Transform* tr = &g->transform();
    tr->setPosition({0, 1, 0});
    auto jump = jumpTo(tr, {8, 1, 0}, 3, 2, 1);
    EXPECT_TRUE(jump->isSequence());
    EXPECT_EQ(jump->ease(), Ease::OutQuad) << "a jump carries the default ease";
    // The ease can still be changed after jumpTo has built the sequence. With a linear ease the
    // checks follow simply from the time: two arcs of height 3 in one second peak at 0.25 s, where
    // x is 8 / 4 = 2 and y is 1 + 3 = 4.
    jump->setEase(Ease::Linear);
    t.frames(15);
    EXPECT_NEAR(tr->position().x, 2, 1e-3f);
    EXPECT_NEAR(tr->position().y, 4, 1e-3f) << "first arc at its peak";
    t.frames(15);
    EXPECT_NEAR(tr->position().y, 1, 1e-3f) << "between the two arcs";
    t.frames(30);
    EXPECT_EQ(tr->position(), Vec3(8, 1, 0));
    // Once the jump is over, nothing may remain registered on the transform, including the tweens
    // it was built from.
    EXPECT_EQ(kill(tr), 0);

    // Local: relative to the parent.
    GameObject* parent = GameObject::create("parent");
    parent->transform().setPosition({100, 0, 0});
    GameObject* c = GameObject::create("c", parent);
    jumpTo(&c->transform(), {2, 0, 0}, 1, 1, 0.5f, true);
    t.frames(30);
    EXPECT_EQ(c->transform().localPosition(), Vec3(2, 0, 0));
}

TEST_F(KindsTest, TextRevealCountsCharactersWithoutTags) {
    auto* label = GameObject::createUI("label")->addComponent<Text>();
    label->setText("old");
    const std::string line = "<color=red>Hé</color>llo!";
    // The tags are left out, and é counts as one character although UTF-8 stores it in two bytes:
    // H, é, l, l, o and ! make 6.
    EXPECT_EQ(visibleLength(line), 6);
    auto reveal = textReveal(label, line, 0.6f);
    EXPECT_EQ(reveal->ease(), Ease::Linear);
    EXPECT_EQ(label->text(), "old") << "nothing changes before the tween starts";
    // The first advance puts the whole tagged line into the label and hides it through the
    // character limit. Six characters in 0.6 s take six frames each, so after one frame none is
    // visible.
    t.frames(1);
    EXPECT_EQ(label->text(), line);
    EXPECT_EQ(label->visibleText(), "");
    t.frames(11);  // 0.2 s: two of six
    EXPECT_EQ(label->visibleText(), "Hé");
    t.frames(18);
    EXPECT_EQ(label->visibleText(), "Héllo");
    t.frames(6);
    // -1 means no limit. The finished reveal removes the limit instead of leaving it at 6, which
    // would cut off a longer text set later.
    EXPECT_EQ(label->visibleCharacters, -1);
    EXPECT_EQ(label->visibleText(), "Héllo!");
}

TEST_F(KindsTest, FreeFloatAndGenericValues) {
    std::vector<float> seen;
    // 0.05 s is three frames, so the setter receives 2.67, 3.33 and exactly 4.
    floatTo(2, 4, 0.05f, [&](float v) { seen.push_back(v); })->setEase(Ease::Linear);
    t.frames(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 2 + 2.0f / 3, 1e-3f);
    EXPECT_EQ(seen.back(), 4.0f);

    // Straight into a float: from what it holds when the tween starts, the end exact; an owner
    // that dies stops it, as does a callback set after it started.
    float value = 10;
    floatTo(&value, 20, 0.5f)->setEase(Ease::Linear)->setDelay(0.1f);
    value = 0;  // read when it starts, not when it is made
    // Six frames of delay plus 15 of the tween's 30 give half of 0 to 20. The tolerance of 0.5 is
    // less than one frame's step of 20 / 30.
    t.frames(6 + 15);
    EXPECT_NEAR(value, 10, 0.5f);
    t.frames(15);
    EXPECT_EQ(value, 20.0f);
    GameObject* owner = GameObject::create("owner");
    float bound = 0;
    floatTo(&bound, 1, 1)->setOwner(owner)->setLoops(-1, LoopType::Yoyo);
    t.frames(30);
    EXPECT_GT(bound, 0.5f);
    GameObject::destroy(owner);
    // One frame for the owner's destruction to take effect; from then on the float must not move.
    t.frames(1);
    float frozen = bound;
    t.frames(30);
    EXPECT_EQ(bound, frozen);
    float watched = 0;
    int updates = 0;
    auto w = floatTo(&watched, 1, 1);
    t.frames(10);
    w->onUpdate([&] { ++updates; });
    t.frames(10);
    // Only the 10 frames after the callback was set are counted, not the 10 before.
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(floatTo(static_cast<float*>(nullptr), 1, 1));

    Color c = Color::black();
    // Without a target object the tween is driven purely by its getter and setter. The start comes
    // from the getter, so both closures must refer to a variable that outlives the tween.
    to(
        nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color::white(), 1)
        ->setEase(Ease::Linear);
    t.frames(30);
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
    t.frames(30);
    EXPECT_EQ(c, Color::white());
}

}  // namespace
