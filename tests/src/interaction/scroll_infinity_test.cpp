/*
 * Checks an endless strip and column of slots: their layout, movement by themselves, wrapping at a
 * bound, and what a finger does to them. The fixture registers a slot template and then builds a
 * list under a mask; tests read the order and positions of the mask's children, which change with
 * each wrap. Gestures are queued and played by advancing frames, and since the strip keeps moving,
 * a slot's position is read just before it is used. Many tests also count the running movement
 * routines, which must be one while the list moves by itself and none while it is held or stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventTrigger.h"
#include "src/interaction/GhostItem.h"
#include "src/interaction/HorizontalScrollInfinity.h"
#include "src/interaction/ScrollManager.h"
#include "src/interaction/VerticalScrollInfinity.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using namespace JRB::ActionLib;
using State = ScrollInfinityBase::State;
using testing_support::canvasToScreen;

namespace {

// A 1000x200 strip at the canvas centre with six 200x150 slots 20 apart; the wrap bound at x -620
// (just past the mask's left edge by one slot).
class ScrollInfinityTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"scroll-infinity"};
    Canvas* canvas = testing_support::makeCanvas();
    ScriptedInput input;
    HorizontalScrollInfinity* list = nullptr;
    GameObject* mask = nullptr;

    void SetUp() override {
        // Defined before a list is built, because Setup makes its slots from the template of this
        // name. The image takes raycasts so that the pointer can land on a slot.
        t.runtime.templates().define("TestSlot", [](GameObject* staging) {
            GameObject* g = GameObject::createUI("Slot", staging);
            g->rectTransform()->setSizeDelta({200, 150});
            g->addComponent<Image>()->raycastTarget = true;
            g->addComponent<GhostItem>();
            return g;
        });
        GameObject::create("Scroll")->addComponent<ScrollManager>();
    }

    template <class List = HorizontalScrollInfinity>
    List* build(bool autoMove = true, Vec2 bound = {-620, 0}, Vec2 maskSize = {1000, 200}) {
        GameObject* root = GameObject::createUI("Strip", canvas->gameObject());
        root->rectTransform()->setSizeDelta(maskSize);
        Image* m = testing_support::makeImage("Mask", root, {0, 0}, maskSize);
        m->setColor({1, 1, 1, 0});
        mask = m->gameObject();
        // No reference to the mask or to this bound is handed to the list, so it has to find them
        // under its own object. Keep their names and order, and create them before the list
        // component is added.
        GameObject* lp = GameObject::createUI("Litmit point", root);
        lp->rectTransform()->setAnchoredPosition(bound);
        auto* l = root->addComponent<List>();
        // The fields are filled in before Setup, which lays the slots out with them.
        l->itemTemplate = {"TestSlot"};
        l->spacing = 20;
        l->velocity = 3;
        l->isAutoMove = autoMove;
        l->Setup(6, l);
        return l;
    }
    // The index is the current order under the mask, so after a wrap the same index means another
    // slot.
    float x(int childIndex) { return mask->child(childIndex)->rectTransform()->anchoredPosition().x; }
    GameObject* slot(const std::string& name) {
        for (int i = 0; i < mask->childCount(); ++i)
            if (mask->child(i)->name() == name) return mask->child(i);
        return nullptr;
    }
    ScriptedInput::Target at(Vec2 canvasPoint) { return ScriptedInput::Target::screen(canvasToScreen(canvasPoint)); }
};

TEST_F(ScrollInfinityTest, SlotsAreLaidOutOneSpacingApartFromTheMaskEdge) {
    list = build();
    ASSERT_EQ(mask->childCount(), 6);
    // Half a slot in from the mask's left edge at -500, plus one spacing: -380. Later slots follow
    // at 200 + 20 = 220.
    EXPECT_FLOAT_EQ(x(0), 100 - 500 + 20);
    for (int i = 1; i < 6; ++i) EXPECT_FLOAT_EQ(x(i) - x(i - 1), 220);
    EXPECT_EQ(mask->child(3)->name(), "3");
    EXPECT_EQ(list->RunningAutoMoves(), 1);
}

TEST_F(ScrollInfinityTest, ASlotPastTheBoundComesBackOneSpacingAfterTheLastSlot) {
    list = build();
    // Moving left at 3 units/s (324 canvas units/s): slot 0 passes -620 after about 0.75 s.
    t.seconds(1.0);
    EXPECT_EQ(list->CurrentState(), State::MoveDefault);
    // In one second the row moves 324 units. Slot 0 goes from -380 past -620, slot 1 only from
    // -160 to -484, so exactly one slot has wrapped.
    ASSERT_EQ(mask->child(5)->name(), "0");
    EXPECT_EQ(mask->child(0)->name(), "1");
    EXPECT_NEAR(x(5) - x(4) - 200, 20, 1e-3) << "the gap after the last slot is one spacing";
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(x(i) - x(i - 1), 220, 1e-3);

    // Dragging the strip to the right wraps the other way: the last slot goes in front.
    GameObject* lastBefore = mask->child(5);
    // Slot 0 now stands at about 616; a drag of 200 takes it well past +620, while the slot before
    // it ends near 596 and stays.
    input.drag(at({x(0), 0}), at({x(0) + 200, 0}), 20);
    t.frames(25);
    EXPECT_EQ(list->CurrentState(), State::MoveDefault) << "moving by itself again";
    EXPECT_EQ(mask->child(0), lastBefore) << "the slot past +620 came in front";
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(x(i) - x(i - 1), 220, 1e-3);
}

TEST_F(ScrollInfinityTest, AWobbleOfHalfAUnitNeitherScrollsNorPullsOut) {
    list = build();
    t.frames(2);
    GameObject* s = mask->child(2);
    Vec2 c = s->rectTransform()->anchoredPosition();
    // 0.5 world units are 54 canvas units: stay just inside in both directions.
    input.press(at(c)).move(at(c + Vec2{0, 30})).move(at(c + Vec2{50, 50})).move(at(c + Vec2{-50, -50}));
    t.frames(6);
    EXPECT_EQ(list->CurrentState(), State::None);
    EXPECT_EQ(s->parent(), mask);
    EXPECT_FLOAT_EQ(s->rectTransform()->anchoredPosition().x, c.x);
    EXPECT_EQ(list->RunningAutoMoves(), 0) << "held still under the finger";
    input.release(at(c + Vec2{-50, -50}));
    t.frames(3);
    EXPECT_EQ(list->RunningAutoMoves(), 1);
    EXPECT_LT(s->rectTransform()->anchoredPosition().x, c.x) << "moving again once let go";

    // Just beyond the threshold across the strip: pulled out.
    c = s->rectTransform()->anchoredPosition();
    // 60 units across the strip is more than 54, so the slot leaves the mask and becomes a child
    // of the list's own object.
    input.press(at(c)).move(at(c + Vec2{0, 30})).move(at(c + Vec2{0, 60}));
    t.frames(4);
    EXPECT_EQ(list->CurrentState(), State::Drag);
    EXPECT_EQ(s->parent(), list->gameObject());
    input.release(at(c + Vec2{0, 60}));
    t.frames(2);
}

TEST_F(ScrollInfinityTest, APulledOutSlotGoesBackToItsIndexAndPlace) {
    list = build();
    t.frames(2);
    GameObject* s = mask->child(3);
    // Index and place are noted before the press, to compare with after the release.
    int index = s->siblingIndex();
    Vec2 c = s->rectTransform()->anchoredPosition();
    Vec3 world = s->transform().position();
    // The finger first goes up, which pulls the slot out; the later movement of 400 to the left
    // must then carry the slot and not scroll the strip.
    input.press(at(c)).move(at(c + Vec2{0, 100})).move(at(c + Vec2{0, 300})).move(at(c + Vec2{-400, 350}));
    input.move(at({600, -400}));
    t.frames(8);
    EXPECT_EQ(s->parent(), list->gameObject());
    EXPECT_NEAR(s->transform().position().x, 600.0f / 108, 0.01f) << "follows the finger";
    // With the slot gone from the mask, child 3 is the former child 4, so two pitches lie between
    // the neighbours: 2 * 220 = 440.
    EXPECT_NEAR(x(3) - x(2), 440, 1e-3) << "the others stand, with its place free";
    input.release(at({600, -400}));
    t.frames(1);
    EXPECT_EQ(s->parent(), mask);
    EXPECT_EQ(s->siblingIndex(), index);
    // One frame of movement is 3 / 60 = 0.05 units, just within the tolerance.
    EXPECT_NEAR(s->transform().position().x, world.x, 0.06f) << "back in place (the strip moves on)";
    EXPECT_NEAR(s->transform().position().y, world.y, 1e-4);
    EXPECT_EQ(list->RunningAutoMoves(), 1);
}

// A second routine started by a gesture or a repeated play would move the strip at double speed,
// so both the count and the real speed are checked.
TEST_F(ScrollInfinityTest, OneMovementRoutineAfterOneDragOrManyAndAfterRepeatedPlays) {
    list = build();
    t.frames(2);
    for (int n = 0; n < 8; ++n) {
        GameObject* s = mask->child(2);
        Vec2 c = s->rectTransform()->anchoredPosition();
        // Pull-outs, scrolls along the strip and plain taps, in turn.
        if (n % 3 == 0) input.drag(at(c), at(c + Vec2{0, 250}), 12);
        if (n % 3 == 1) input.drag(at(c), at(c + Vec2{-200, 0}), 12);
        if (n % 3 == 2) input.tap(at(c));
        t.frames(16);
        EXPECT_EQ(list->RunningAutoMoves(), 1) << "after gesture " << n;
    }
    list->PlayAutoMove();
    list->PlayAutoMove();
    EXPECT_EQ(list->RunningAutoMoves(), 1);
    // The strip moves at its own speed: 3 units in a second.
    float before = mask->child(2)->transform().position().x;
    // Held by pointer, so a wrap that changes the order does not swap the slot being measured.
    GameObject* tracked = mask->child(2);
    t.seconds(0.5);
    EXPECT_NEAR(tracked->transform().position().x - before, -1.5f, 0.06f);
    list->StopAutoMove();
    t.frames(1);
    EXPECT_EQ(list->RunningAutoMoves(), 0);
}

TEST_F(ScrollInfinityTest, WithoutAutomaticMovementTheListOnlyFollowsTheFinger) {
    list = build(false);
    // Setting a moving state does not by itself move a list whose automatic movement is off.
    list->SetState(State::MoveReverse);
    float x0 = x(0);
    t.seconds(1);
    EXPECT_FLOAT_EQ(x(0), x0);
    input.press(at({x0, 0}));
    t.frames(2);
    EXPECT_EQ(list->CurrentState(), State::MoveReverse) << "pointer down leaves the state";
    input.release(at({x0, 0}));
    t.frames(2);
    EXPECT_EQ(list->RunningAutoMoves(), 0);
}

TEST_F(ScrollInfinityTest, TheColumnMovesUpAndWrapsToTheBottom) {
    auto* column = build<VerticalScrollInfinity>(true, {0, 430}, {200, 1000});
    auto y = [&](int i) { return mask->child(i)->rectTransform()->anchoredPosition().y; };
    EXPECT_FLOAT_EQ(y(0), 500 - 75 - 20);
    EXPECT_FLOAT_EQ(y(0) - y(1), 170);
    t.seconds(0.3);
    EXPECT_EQ(column->CurrentState(), State::MoveDefault);
    // Slot 0 starts at 405 and needs 25 units to reach the bound at 430; slot 1 at 235 needs 195.
    // In 0.3 s the column rises about 97, so only slot 0 wraps.
    ASSERT_EQ(mask->child(5)->name(), "0");
    EXPECT_NEAR(y(4) - y(5), 170, 1e-3);
}

TEST_F(ScrollInfinityTest, ABoundBeyondTheWholeRowStopsWrappingWithAnError) {
    LogCapture log;
    // The last slot stands at 720, so every slot is on the far side of 5000 and would still be
    // there after a wrap. Wrapping on would never end; the list must log an error and keep its six
    // slots.
    list = build(true, {5000, 0});
    t.frames(3);
    EXPECT_TRUE(log.contains(LogLevel::Error, "wrap bound lies beyond the whole row"));
    EXPECT_EQ(mask->childCount(), 6);
}

}  // namespace
