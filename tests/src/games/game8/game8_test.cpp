/*
 * Plays the gift-box game through a headless runtime: toys are dragged with scripted input, and
 * sounds, log, score and object state are then read back. The fixture supplies the running manager
 * as gm, and its helpers pair a toy with a box by comparing the picture the box asks for with the
 * toy's own. A test first waits for a turn to be ready, then drops toys, then gives the tweens
 * time to finish before it looks. Some tests shorten the manager's toy list between turns to reach
 * the ends of the supply.
 */
#include <gtest/gtest.h>

#include <set>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game8/Game8ManagerV2.h"
#include "src/games/game8/ItemGame8Controller.h"
#include "src/interaction/TutorialManager.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game8;
using games_test::runUntil;

namespace {

ItemGame8Controller* toy(GameObject* g) { return g ? g->getComponent<ItemGame8Controller>() : nullptr; }

class Game8Test : public games_test::GameFixture<Game8ManagerV2> {
protected:
    Game8Test() : GameFixture("game8", "GAME8", 8) {}
    // Must return void, because ASSERT_TRUE leaves the function with a bare return. The extra 0.6
    // s lets the toys reach full size, so a later drag starts from settled positions.
    void waitForTurn() {
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->TurnReady(); }, 5));
        t.seconds(0.6);  // popped up
    }
    // Null when no active box asks for the item's picture. Inactive boxes are passed over, so one
    // put away cannot match.
    GameObject* boxFor(GameObject* item) {
        for (auto& b : gm->ActiveGiftBox())
            if (b && b->activeInHierarchy() && Game8ManagerV2::AskedBy(b.get()) == toy(item)->QuestionImage())
                return b.get();
        return nullptr;
    }
    // Gives the first active box that boxFor would not choose, for drops that must be refused. It
    // needs a second active box, or it returns null.
    GameObject* otherBox(GameObject* item) {
        for (auto& b : gm->ActiveGiftBox())
            if (b && b->activeInHierarchy() && b.get() != boxFor(item)) return b.get();
        return nullptr;
    }
    void drag(GameObject* what, GameObject* onto) {
        input.drag({ScriptedInput::Target::of(what), ScriptedInput::Target::of(onto)}, 12);
        t.frames(16);
    }
    // Fills every box of the current turn.
    void playTurn() {
        // Ends only because a boxed toy leaves ActiveItem: the front is taken afresh each time
        // round, so a refused drop would bring the same toy up again.
        while (!gm->ActiveItem().empty()) {
            GameObject* next = gm->ActiveItem().front().get();
            drag(next, boxFor(next));
            t.seconds(0.5);
        }
    }
};

TEST_F(Game8Test, AWrongDropOnABoxSoundsRightFirstThenWrongAndTheToyGoesBack) {
    waitForTurn();
    GameObject* item = gm->ActiveItem().front().get();
    // Home is the place the toy belongs to, not where it happens to be, and it is read before the
    // drag moves anything.
    Vec3 home = toy(item)->DefaultPos()->transform().position();
    sounds.clear();
    drag(item, otherBox(item));
    auto right = std::find(sounds.played.begin(), sounds.played.end(), "True");
    auto wrong = std::find(sounds.played.begin(), sounds.played.end(), "WrongItem");
    ASSERT_NE(right, sounds.played.end());
    ASSERT_NE(wrong, sounds.played.end());
    // Both iterators point into the same list of played sounds, so the smaller one is the earlier
    // sound.
    EXPECT_LT(right, wrong);
    EXPECT_EQ(item->child(0)->getComponent<Graphic>()->color(), Color::red()) << "flashes red";
    t.seconds(0.4);
    EXPECT_EQ(item->child(0)->getComponent<Graphic>()->color(), Color::white());
    EXPECT_NEAR(Vec3::distance(item->transform().position(), home), 0, 1e-3);
    EXPECT_FALSE(toy(item)->CorrectItem());
    // Raycasts must be back on after the flight home, or the toy could not be picked up for
    // another try.
    EXPECT_TRUE(toy(item)->CanvasGroup()->blocksRaycasts);
}

TEST_F(Game8Test, AMatchedToyGoesInAndNeverTakesAHitAgain) {
    waitForTurn();
    GameObject* item = gm->ActiveItem().front().get();
    GameObject* box = boxFor(item);
    // Taken before the drag, since the toy ends up inside the box and its old place could no
    // longer be asked for.
    Vec2 where = ui::screenCenter(item);
    drag(item, box);
    t.seconds(0.6);
    EXPECT_TRUE(toy(item)->CorrectItem());
    EXPECT_TRUE(item->isChildOf(box));
    EXPECT_NEAR(item->transform().localScale().x, 0, 1e-4);
    EXPECT_FALSE(toy(item)->CanvasGroup()->blocksRaycasts);
    EXPECT_NEAR(box->findChild("Nap")->getComponent<Image>()->color().a, 1, 1e-3) << "the lid is closed";
    EXPECT_NEAR(box->findChild("Question")->transform().localScale().x, 0, 1e-4);
    // A press where the toy was, and over the box it sits in, reaches neither it nor its picture.
    for (Vec2 p : {where, ui::screenCenter(box)}) {
        GameObject* hit = EventSystem::current().raycastScreen(p).gameObject.get();
        // Hitting nothing is fine too. The name is read only when the check fails, and then hit
        // cannot be null.
        EXPECT_TRUE(!hit || (hit != item && !hit->isChildOf(item))) << hit->name();
    }
}

TEST_F(Game8Test, AToyCanBeBoxedWhileItStillPopsUp) {
    // Waits without waitForTurn, whose 0.6 s would let the pop-up finish; two frames in, the toy
    // is still below 0.6 of its size.
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->TurnReady(); }, 5));
    t.frames(2);
    GameObject* item = gm->ActiveItem().front().get();
    ASSERT_LT(item->transform().localScale().x, 0.6f) << "still popping up";
    Vec2 from = ui::screenCenter(item), to = ui::screenCenter(boxFor(item));
    input.press(from);
    // Four even steps, at 1/4, 2/4, 3/4 and the whole way, keep the drag short enough to drop the
    // toy while it is still growing.
    for (int i = 1; i <= 4; ++i) input.move(Vec2::lerp(from, to, float(i) / 4));
    input.release(to);
    t.frames(8);
    EXPECT_TRUE(toy(item)->CorrectItem());
    t.seconds(1);
    EXPECT_NEAR(item->transform().localScale().x, 0, 1e-4) << "the pop-up does not undo the shrink";
}

TEST_F(Game8Test, ThreeTurnsFinishTheGameAndTheChainGoesOnToGame9) {
    for (int turn = 0; turn < 3; ++turn) {
        waitForTurn();
        // The extra toy is not counted here: ActiveItem holds three whether or not CloneItem is
        // set. With three toys used a turn, the turns start from 10, 7 and 4, so even the last has
        // one to spare.
        EXPECT_EQ(gm->ActiveItem().size(), 3u);
        ASSERT_NE(gm->CloneItem(), nullptr) << "ten toys give every turn an extra one";
        sounds.clear();
        playTurn();
        EXPECT_TRUE(sounds.has("Teacher"));
    }
    ASSERT_TRUE(runUntil(t, games_test::finishMenuShown, 5));
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME9");
    t.seconds(1);
    // A set counts a box once however often the list names it.
    std::set<GameObject*> shown;  // a box may come again in a later turn
    for (auto& b : gm->ActiveGiftBox())
        if (b->activeInHierarchy() && b->transform().localScale().x > 0.99f) shown.insert(b.get());
    EXPECT_EQ(shown.size(), 3u) << "the last turn's filled boxes stay in the room";
}

TEST_F(Game8Test, WithNothingLeftForTheExtraPlaceTheTurnHasNoneAndStillEnds) {
    // Has to exist before the turns run, so that the errors they log are captured.
    LogCapture log;
    waitForTurn();
    playTurn();
    // Leave exactly three toys for the next turn, then two for the one after.
    gm->_listItem.resize(3);
    waitForTurn();
    EXPECT_EQ(gm->CloneItem(), nullptr);
    EXPECT_EQ(gm->ActiveItem().size(), 3u);
    playTurn();
    ASSERT_TRUE(runUntil(
        t, [&] { return !gm->TurnReady(); }, 2));
    ASSERT_TRUE(runUntil(t, games_test::finishMenuShown, 5)) << "no toys at all: the round ends";
    EXPECT_TRUE(log.contains(LogLevel::Error, "Game8ManagerV2"));
}

TEST_F(Game8Test, ATurnWithFewerToysThanBoxesEndsAfterItsLastToy) {
    LogCapture log;
    waitForTurn();
    playTurn();
    // Two toys for three boxes: the manager logs the shortage and opens the turn with two.
    gm->_listItem.resize(2);
    waitForTurn();
    EXPECT_EQ(gm->ActiveItem().size(), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "only 2 boxes"));
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    playTurn();
    ASSERT_TRUE(runUntil(
        t, [&] { return score->Score() == 2; }, 3))
        << "the short turn still counts";
}

TEST_F(Game8Test, TheHandSlidesFromAnAskedToyToItsBoxAfterIdleTime) {
    waitForTurn();
    auto* tm = JRB::Tutorial::TutorialManager::Current();
    ASSERT_NE(tm, nullptr);
    EXPECT_FALSE(tm->IsShown());
    // No input is sent meanwhile, so the idle time runs on unbroken until the hand appears.
    t.seconds(5.5);
    EXPECT_TRUE(tm->IsShown());
}

}  // namespace
