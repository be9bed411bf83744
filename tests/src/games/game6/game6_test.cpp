/*
 * Plays Game6, where 15 items ride on three scrolling belts and are dragged to the character who
 * asks for them. Tests wait for an item to scroll into reach, drag it, and then check where it
 * ended up and whether its belt runs again. Holding an item stops its own belt, so much of the
 * checking is that a release leaves one movement routine per belt. Fifteen right items, five to a
 * person, lead to the finish menu.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScreenSpace.h"
#include "src/frame/flow/GameManager.h"
#include "src/games/game6/Game6Manager.h"
#include "src/games/game6/ItemGame6Controller.h"
#include "src/interaction/GhostItem.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game6;
using games_test::runUntil;

namespace {

class Game6Test : public games_test::GameFixture<Game6Manager> {
protected:
    Game6Test() : GameFixture("game6", "GAME6", 3) {}
    void Ready() override {
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->BubbleReady(); }, 10));
    }
    static bool visible(ItemGame6Controller* i) {
        Vec2 p = ui::screenCenter(i->gameObject());
        // Looks at the horizontal screen position alone. The margins keep the tests from grabbing
        // an item near either side.
        return p.x > 150 && p.x < 1270;
    }
    // An item on screen: the wanted one, or any other.
    ItemGame6Controller* onScreen(bool wanted) {
        ItemGame6Controller* found = nullptr;
        // The belts bring items round, so this may run for up to 40 s of game time. Items still in
        // AfterDrag are passed over because they are on their way back to a slot. If several fit
        // in the same frame, the last in the list is taken, and a timeout gives null.
        runUntil(
            t,
            [&] {
                for (auto& r : gm->ActiveItem())
                    if ((r.get() == gm->CorrectItem()) == wanted && !r->AfterDrag() && visible(r.get()))
                        found = r.get();
                return found != nullptr;
            },
            40);
        return found;
    }
    void dragToCharacter(ItemGame6Controller* item, int frames = 14) {
        Vec2 a = ui::screenCenter(item->gameObject());
        // The start is fixed as a screen point before the drag, because the item moves with its
        // belt. The path first goes 90 straight up, across the belt's direction, and then to the
        // character.
        input.drag({ScriptedInput::Target::screen(a), ScriptedInput::Target::screen(a + Vec2{0, 90}),
                    ScriptedInput::Target::of(gm->CurrentCharacter())},
                   frames);
        t.frames(frames + 4);
    }
    // Adds up the movement routines of the three belts; one per belt gives 3. The scroll component
    // sits on the parent of the mask.
    int movers() {
        int n = 0;
        for (GameObject* m : {gm->_mask.get(), gm->_mask1.get(), gm->_mask2.get()})
            n += m->parent()->getComponent<JRB::ActionLib::HorizontalScrollInfinity>()->RunningAutoMoves();
        return n;
    }
};

TEST_F(Game6Test, FifteenItemsRideTheBeltsAndTheChainGoesOnToGame7) {
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME7");
    EXPECT_EQ(gm->ActiveItem().size(), 15u);
    EXPECT_EQ(movers(), 3);
    for (auto& i : gm->ActiveItem()) EXPECT_NEAR(i->transform().localScale().x, 0.8f, 1e-4);
}

TEST_F(Game6Test, OnlyTraysCarryingAnItemAreShown) {
    auto shownTrays = [&] {
        int n = 0;
        for (GameObject* m : {gm->_mask.get(), gm->_mask1.get(), gm->_mask2.get()})
            for (int i = 0; i < m->childCount(); ++i)
                if (auto* ghost = m->child(i)->getComponent<JRB::ActionLib::GhostItem>();
                    ghost && ghost->image && ghost->image->color().a > 0)
                    ++n;
        return n;
    };
    EXPECT_EQ(shownTrays(), 15) << "the belts' spare slots are not empty boxes";
    ItemGame6Controller* wanted = onScreen(true);
    ASSERT_NE(wanted, nullptr);
    dragToCharacter(wanted);
    ASSERT_TRUE(wanted->CorrectItem());
    EXPECT_EQ(shownTrays(), 14) << "a given item's tray goes with it";
}

TEST_F(Game6Test, AWrongItemSoundsWrongAndJumpsBackToItsMovingSlot) {
    ItemGame6Controller* other = onScreen(false);
    ASSERT_NE(other, nullptr);
    sounds.clear();
    dragToCharacter(other);
    EXPECT_TRUE(sounds.has("Popup"));
    EXPECT_TRUE(sounds.has("WrongItem"));
    EXPECT_FALSE(sounds.has("True"));
    // The last frame of the jump already lands on the slot's current place, not where the slot
    // was when the jump began (the belt moves a third of a unit meanwhile).
    ASSERT_TRUE(other->AfterDrag());
    float gap = 0;
    for (int f = 0; f < 60 && other->AfterDrag(); ++f) {
        // Measured before the frame advances, so after the loop the gap belongs to the last frame
        // in which the item was still jumping. The cap of 60 frames lets a jump that does not end
        // fail below instead of hanging.
        gap = std::fabs(other->transform().position().x - other->FollowItem()->transform().position().x);
        t.frames(1);
    }
    EXPECT_LT(gap, 0.03f);
    EXPECT_FALSE(other->AfterDrag());
    // Being a child of the slot again is what makes the item ride along with the belt.
    EXPECT_EQ(other->gameObject()->parent(), other->FollowItem());
    EXPECT_NEAR(Vec3::distance(other->transform().position(), other->FollowItem()->transform().position()), 0, 1e-4)
        << "back on the slot, which kept scrolling";
    EXPECT_EQ(gm->ActiveItem().size(), 15u);
}

TEST_F(Game6Test, WhileAnItemIsHeldItsOwnBeltStandsAndTheOthersScroll) {
    ItemGame6Controller* item = onScreen(false);
    ASSERT_NE(item, nullptr);
    GameObject* own = item->Scroll()->gameObject();
    Vec2 a = ui::screenCenter(item->gameObject());
    // There is no release here, so the item stays in hand while the belts are compared.
    input.press(a).move(a + Vec2{0, 40}).move(a + Vec2{0, 120}).move(a + Vec2{40, 160});
    t.frames(6);
    ASSERT_TRUE(item->IsDrag());
    std::vector<float> before;
    std::vector<GameObject*> masks = {gm->_mask.get(), gm->_mask1.get(), gm->_mask2.get()};
    // One child per mask stands for its whole belt. The positions are taken after the grab, so
    // movement before it does not count.
    for (GameObject* m : masks) before.push_back(m->child(1)->transform().position().x);
    t.seconds(0.5);
    for (size_t i = 0; i < masks.size(); ++i) {
        float moved = masks[i]->child(1)->transform().position().x - before[i];
        if (masks[i]->parent() == own)
            EXPECT_FLOAT_EQ(moved, 0) << "its own belt";
        else
            EXPECT_LT(moved, -0.2f) << "another belt";
    }
    input.release(a + Vec2{40, 160});
    t.frames(3);
    // Back to three: the belt that stood still has been started again.
    EXPECT_EQ(movers(), 3);
}

TEST_F(Game6Test, DragsFromASlotLeaveOneMovementRoutinePerBelt) {
    ItemGame6Controller* item = onScreen(false);
    ASSERT_NE(item, nullptr);
    dragToCharacter(item);
    t.seconds(0.7);
    EXPECT_EQ(movers(), 3) << "after one drag";
    for (int n = 0; n < 12; ++n) {
        // Asks for the wanted item at n = 0, 4 and 8 and for another one otherwise. Three right
        // drops stay below the five that finish a person, and the drag length varies between 10
        // and 12 frames.
        ItemGame6Controller* i = onScreen(n % 4 == 0);
        ASSERT_NE(i, nullptr);
        dragToCharacter(i, 10 + n % 3);
        t.seconds(0.7);
    }
    EXPECT_EQ(movers(), 3) << "after many";
    // Input routing that also sends the slot its pointer up when the item's drag ends (the press
    // not handed over to the drag) restarts the belt twice: still one routine.
    ItemGame6Controller* last = onScreen(false);
    ASSERT_NE(last, nullptr);
    dragToCharacter(last);
    PointerEventData up;
    // Sends the slot a pointer up directly, on top of the one that ended the drag.
    EventSystem::execute(last->FollowItem(), EventTriggerType::PointerUp, up);
    t.frames(2);
    EXPECT_EQ(movers(), 3) << "after a second pointer up";
    // And the belts keep their own speed: 0.5 units a second for the first.
    GameObject* tracked = gm->_mask->child(2);
    float x0 = tracked->transform().position().x;
    t.seconds(1);
    // The belt must cover its 0.5 units in this second after all the stops and restarts above.
    EXPECT_NEAR(tracked->transform().position().x - x0, -0.5f, 0.02f);
}

TEST_F(Game6Test, FiveItemsAPersonThreePeopleToTheFinish) {
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    ASSERT_EQ(score->MaxScore(), 3);
    for (int given = 0; given < 15; ++given) {
        // The bubble has to be ready first, since CorrectItem decides which item onScreen looks
        // for. The longer limit leaves time for a change of person.
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->BubbleReady(); }, 12))
            << "item " << given;
        ItemGame6Controller* wanted = onScreen(true);
        ASSERT_NE(wanted, nullptr);
        sounds.clear();
        dragToCharacter(wanted);
        EXPECT_TRUE(sounds.has("True"));
        EXPECT_TRUE(wanted->CorrectItem());
        // True for given = 4, 9 and 14, the fifth item of each person, where the score must be 1,
        // 2 and 3.
        if (given % 5 == 4) {
            EXPECT_EQ(score->Score(), given / 5 + 1);
            // The score is there at once, while the thanks may come up to 3 s later.
            EXPECT_TRUE(runUntil(
                t, [&] { return sounds.count("Thankyou") > 0; }, 3));
        }
    }
    EXPECT_TRUE(runUntil(t, games_test::finishMenuShown, 6));
    EXPECT_TRUE(gm->ActiveItem().empty());
}

}  // namespace
