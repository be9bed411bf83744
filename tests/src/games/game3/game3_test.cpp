/*
 * Plays the GAME3 level, where three friends each wish for one of the toys on show and a fourth
 * toy is wanted by nobody. Wishes and toys are paired by comparing sprite pointers, which the
 * fixture's search helpers do for the tests. serveTurn() gives away a whole turn's toys, and
 * waitForWishes() brings a test to the point where the next turn can be played. Around this the
 * tests check the toy pool, refusals, thanks, the walker, the hint and the end of the round. A
 * second fixture skips the wait to catch toys while they are still popping up.
 */
#include <gtest/gtest.h>

#include <set>

#include "../GameTestKit.h"
#include "content/kit/Kit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game3/CharacterGame3Controller.h"
#include "src/games/game3/Game3Manager.h"
#include "src/games/game3/ItemGame3Controller.h"
#include "src/interaction/TutorialManager.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game3;
using Game::Scripts::Gameplay::Game7::SatanPos;
using Game::Scripts::Manager::All::Gender;
using games_test::runUntil;

namespace {

class Game3Test : public games_test::GameFixture<Game3Manager> {
protected:
    Game3Test() : GameFixture("game3", "GAME3", 5) {}
    void Ready() override { waitForWishes(); }
    // Also used between turns. A failed assert leaves only this helper, so the calling test
    // carries on with its next line.
    void waitForWishes() {
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->WishesShown(); }, 20));
        t.seconds(0.6);  // the last toy and the bubbles have popped up
    }
    // A wish is the same Sprite object as the toy's picture, so comparing pointers is enough. Null
    // for the unwanted toy, which matches no friend.
    GameObject* friendWanting(GameObject* toy) {
        for (auto& f : gm->ActiveCharacter())
            if (Game3Manager::Friend(f.get())->Wish() == Game3Manager::Toy(toy)->ImgB().get()) return f.get();
        return nullptr;
    }
    // The first friend with another wish, for drops that must be refused.
    GameObject* friendNotWanting(GameObject* toy) {
        for (auto& f : gm->ActiveCharacter())
            if (Game3Manager::Friend(f.get())->Wish() != Game3Manager::Toy(toy)->ImgB().get()) return f.get();
        return nullptr;
    }
    void dragTo(GameObject* toy, GameObject* who) {
        // The drop point is shifted 180 in screen y from the friend's own position, and is worked
        // out once, before the gesture starts.
        Vec2 at = ui::worldToScreen(who->transform().position()) + Vec2(0, 180);
        input.drag({ScriptedInput::Target::of(toy), ScriptedInput::Target::screen(at)}, 12);
        t.frames(16);
    }
    // Gives every wished toy of the turn to its friend.
    void serveTurn() {
        std::vector<GameObject*> toys;
        // The toys are copied first because the manager changes its active list as the turn goes
        // on, which would upset a loop running over it.
        for (auto& g : gm->ActiveItem()) toys.push_back(g.get());
        for (GameObject* toy : toys) {
            dragTo(toy, friendWanting(toy));
            // A given toy is counted only some time after the drop: not yet at 0.7 s, but by 2 s,
            // as the thanks test shows. The pause lets each gift be counted before the next drag.
            t.seconds(2.0);
        }
    }
};

TEST_F(Game3Test, EachFriendWishesForItsOwnToyAndOneToyIsWantedByNobody) {
    // Two turns, so that the second deal, made from a pool already used, is held to the same rules
    // as the first.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_EQ(gm->ActiveCharacter().size(), 3u);
        ASSERT_EQ(gm->ActiveItem().size(), 3u);
        std::set<const Sprite*> wishes;
        // The set drops duplicates, so it reaches three only when all three wishes differ.
        for (auto& f : gm->ActiveCharacter()) wishes.insert(Game3Manager::Friend(f.get())->Wish());
        EXPECT_EQ(wishes.size(), 3u) << "two friends want the same toy in turn " << turn;
        for (auto& g : gm->ActiveItem()) EXPECT_TRUE(wishes.count(Game3Manager::Toy(g.get())->ImgB().get()));
        ASSERT_NE(gm->OutItem(), nullptr);
        EXPECT_FALSE(wishes.count(Game3Manager::Toy(gm->OutItem())->ImgB().get()));
        serveTurn();
        waitForWishes();
    }
}

TEST_F(Game3Test, TheUnwantedToyGoesBackToThePoolAndTheGivenOnesDoNot) {
    // Both the unwanted toy and the given ones are noted before the turn is served, since the
    // manager clears them afterwards.
    Ref<GameObject> out = gm->OutItem();
    std::vector<Ref<GameObject>> given(gm->ActiveItem().begin(), gm->ActiveItem().end());
    int left = gm->ToysLeft();
    serveTurn();
    // Stops as soon as the active list is empty, so the pool is looked at before the next turn
    // draws from it.
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->ActiveItem().empty(); }, 5));
    auto inPool = [&](GameObject* g) {
        for (auto& r : gm->_listItem)
            if (r.get() == g) return true;
        return false;
    };
    EXPECT_TRUE(inPool(out.get()));
    // Four toys were out; three are given away and one returns. The pool therefore grows by
    // exactly one from its count during the turn.
    EXPECT_EQ(gm->ToysLeft(), left + 1);
    for (auto& g : given) {
        EXPECT_FALSE(inPool(g.get())) << g->name();
        EXPECT_FALSE(g->activeSelf()) << g->name() << " is put away";
    }
}

TEST_F(Game3Test, AToyOnTheWrongFriendSoundsWrongAndHopsBack) {
    GameObject* toy = gm->ActiveItem().front().get();
    auto* c = Game3Manager::Toy(toy);
    Vec3 home = c->DefaultPos()->transform().position();
    sounds.clear();
    dragTo(toy, friendNotWanting(toy));
    EXPECT_TRUE(sounds.has("WrongItem"));
    EXPECT_FALSE(sounds.has("True"));
    EXPECT_FALSE(c->CorrectItem());
    // A little over the 0.3 s flight, so the toy has landed when it is measured.
    t.seconds(0.35);
    EXPECT_NEAR(Vec3::distance(toy->transform().position(), home), 0, 1e-3) << "back at its place after 0.3 s";
    EXPECT_TRUE(c->CanvasGroup()->blocksRaycasts);

    // The unwanted toy is refused by everyone.
    GameObject* out = gm->OutItem();
    // Cleared again, or the sound of the first refusal would satisfy the check for the unwanted
    // toy.
    sounds.clear();
    dragTo(out, gm->ActiveCharacter().front().get());
    EXPECT_TRUE(sounds.has("WrongItem"));
    EXPECT_FALSE(Game3Manager::Toy(out)->CorrectItem());
}

TEST_F(Game3Test, ARightToyIsTakenWithThanksAndTheFriendJumps) {
    GameObject* toy = gm->ActiveItem().front().get();
    GameObject* who = friendWanting(toy);
    auto* f = Game3Manager::Friend(who);
    sounds.clear();
    dragTo(toy, who);
    EXPECT_TRUE(sounds.has("True"));
    EXPECT_TRUE(Game3Manager::Toy(toy)->CorrectItem());
    // The toy is attached to its friend, so it goes along when the friend jumps.
    EXPECT_TRUE(toy->isChildOf(who));
    EXPECT_NEAR(f->BongNghi()->transform().localScale().x, 0, 1e-6) << "the wish is fulfilled";
    t.seconds(0.7);
    EXPECT_TRUE(sounds.has(f->Gender() == Gender::Boy ? "ThankyouBoy" : "ThankyouGirl"));
    EXPECT_NEAR(toy->transform().localScale().x, 0, 1e-6);
    // At 0.7 s the toy has already shrunk away but is not counted yet; the count comes by 0.7 +
    // 1.3 = 2 s.
    EXPECT_EQ(gm->_countCorrectItem, 0);
    t.seconds(1.3);
    EXPECT_EQ(gm->_countCorrectItem, 1);
}

// The walker starts on the left, so turn 0 must end on the right and turn 1 back on the left.
TEST_F(Game3Test, TheWalkerCrossesEachTurnInTheOtherDirection) {
    GameObject* walker = gm->_satan.get();
    float left = gm->_satanLeftPos->transform().position().x, right = gm->_satanRightPos->transform().position().x;
    EXPECT_EQ(gm->_satanPos, SatanPos::Left);
    std::vector<float> scales;
    for (int turn = 0; turn < 2; ++turn) {
        serveTurn();
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->WishesShown(); }, 20));
        // The scale is read while the new wishes are showing, when the walker is already turned
        // for this crossing; the position is checked after the walk.
        scales.push_back(walker->transform().localScale().x);
        t.seconds(4.5);  // the walk ends
        EXPECT_EQ(gm->_satanPos, turn == 0 ? SatanPos::Right : SatanPos::Left);
        EXPECT_NEAR(walker->transform().position().x, turn == 0 ? right : left, 1e-3);
    }
    EXPECT_EQ(scales[0], 1.0f) << "walks right facing right";
    EXPECT_EQ(scales[1], -1.0f) << "walks left mirrored";
    EXPECT_TRUE(sounds.has("Teacher"));
}

TEST_F(Game3Test, TheHandSlidesFromAWishedToyToItsFriendWhenTheChildWaits) {
    auto* tm = JRB::Tutorial::TutorialManager::Current();
    ASSERT_NE(tm, nullptr);
    EXPECT_FALSE(tm->IsShown());
    // The hint is hidden at first and must appear by itself, with no input, within 6 s.
    ASSERT_TRUE(runUntil(
        t, [&] { return tm->IsShown(); }, 6));
    // It starts at a wished toy's place and moves towards that toy's friend.
    Vec3 at = tm->pointerTrans->position();
    GameObject* toy = nullptr;
    // The pointer may already have moved a little when it is seen, so a toy place within 1.5 units
    // counts as its start. The unwanted toy is not in this list, so a hint starting there would
    // find no match.
    for (auto& g : gm->ActiveItem())
        if (Vec3::distance(Game3Manager::Toy(g.get())->DefaultPos()->transform().position(), at) < 1.5f) toy = g.get();
    ASSERT_NE(toy, nullptr) << "near one of the wished toys";
    GameObject* who = friendWanting(toy);
    // Measured before the half second passes, so that the check below proves movement towards the
    // friend and not just closeness.
    float before = Vec3::distance(at, who->transform().position());
    t.seconds(0.5);
    EXPECT_LT(Vec3::distance(tm->pointerTrans->position(), who->transform().position()), before);
}

TEST_F(Game3Test, AFullRoundReachesTheFinishMenu) {
    int turns = 0;
    while (!games_test::finishMenuShown()) {
        serveTurn();
        ++turns;
        // A served turn leads either to new wishes or to the finish menu, and waiting for one
        // alone would fail on the other.
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->WishesShown() || games_test::finishMenuShown(); }, 20));
        // Lets the last toy and the bubbles pop up before the next pass starts dragging; at the
        // finish menu there is nothing to wait for.
        if (gm->WishesShown()) t.seconds(0.6);
        ASSERT_LT(turns, 10) << "the round never ends";
    }
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    // A full turn of three toys scores one point, so the turns played must equal the top score.
    EXPECT_EQ(turns, score->MaxScore());
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME5");
}

TEST_F(Game3Test, TooFewToysEndTheRoundWithAnError) {
    LogCapture log;
    serveTurn();
    // Leave only three toys with pictures for the next turn.
    while (gm->_listItem.size() > 3) gm->_listItem.pop_back();
    // A turn shows four toys, three wished and one unwanted, and the pool was just cut below that.
    // The round must then close with the finish menu instead of waiting for a turn that cannot be
    // dealt.
    ASSERT_TRUE(runUntil(
        t, [&] { return games_test::finishMenuShown(); }, 12));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Game3Manager"));
    EXPECT_FALSE(gm->WishesShown());
}

TEST(Game3Template, TheToysLastTheWholeRound) {
    testing_support::TestRuntime t{"game3-template"};
    auto* gm = games_test::PrototypeManager<Game3Manager>(t, "Game3");
    ASSERT_NE(gm, nullptr) << "the Game3 template and its manager";
    std::set<const Sprite*> pictures;
    for (auto& g : gm->_listItem) {
        auto* toy = Game3Manager::Toy(g.get());
        ASSERT_NE(toy, nullptr);
        ASSERT_NE(toy->ImgB(), nullptr) << g->name();
        pictures.insert(toy->ImgB().get());
    }
    // Friends and toys are matched by picture, so two toys sharing one would make a wish
    // ambiguous.
    EXPECT_EQ(pictures.size(), gm->_listItem.size()) << "every toy looks different";
    int turns = content::kit::gameTurns("GAME3");
    EXPECT_GE(turns, 1);
    // Every turn uses up three toys and returns the fourth, so the last turn still needs one
    // spare. Five turns, for example, need 3 * 5 + 1 = 16: after four turns 12 are gone and the
    // last 4 fill the final deal.
    EXPECT_GE(gm->_listItem.size(), size_t(3 * turns + 1)) << "three toys are given away every turn";
    EXPECT_GE(gm->_listCharacter.size(), 3u);
    EXPECT_EQ(gm->_characterEndPos.size(), 3u);
    // One place for each of the three wished toys and one for the unwanted toy.
    EXPECT_EQ(gm->_itemSpawnPos.size(), 4u);
}

}  // namespace

namespace {

// Game3 just opened, before its toys have popped up.
class Game3Toys : public games_test::GameFixture<Game3Manager> {
protected:
    // No wait is added here, unlike in Game3Test, so a test can act while the toys are still
    // growing.
    Game3Toys() : GameFixture("game3-grab", "GAME3", 5) {}
};

TEST_F(Game3Toys, AToyGrabbedWhileItPopsUpFollowsTheFingerAtFullSize) {
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->ActiveItem().size() == 3; }, 20));
    // Lands inside the second toy's growth, 0.2 s into its 0.5 s.
    t.seconds(0.5);
    // The toy at the second place pops up from 0.3 s to 0.8 s.
    GameObject* toy = nullptr;
    for (auto& g : gm->ActiveItem())
        if (Game3Manager::Toy(g.get())->DefaultPos() == gm->_itemSpawnPos[1].get()) toy = g.get();
    // When none of the wished toys stands at the second place, the unwanted one does.
    if (!toy) toy = gm->OutItem();
    // Makes sure the toy is caught halfway; at nearly no size or full size the test would prove
    // nothing.
    ASSERT_GT(toy->transform().localScale().x, 0.05f);
    ASSERT_LT(toy->transform().localScale().x, 0.95f);
    // The finger is not lifted, so the toy stays in hand for the checks that follow.
    input.press(ScriptedInput::Target::of(toy)).move(Vec2{1400, 930}).move(Vec2{1420, 950});
    t.frames(4);
    EXPECT_FLOAT_EQ(toy->transform().localScale().x, 1);
    Vec2 at = ui::worldToScreen(toy->transform().position());
    EXPECT_NEAR(at.x, 1420, 1);
    EXPECT_NEAR(at.y, 950, 1);
    // Carries the clock past 0.8 s, when the pop-up would have ended, with the finger still
    // holding the toy.
    t.seconds(0.5);
    EXPECT_NEAR(ui::worldToScreen(toy->transform().position()).x, 1420, 1) << "the pop-up does not pull it back";
    input.release(Vec2{1420, 950});
    t.seconds(0.4);
    // Once released away from any friend, the toy goes back to the second place, where it was
    // popping up.
    EXPECT_NEAR(Vec3::distance(toy->transform().position(), gm->_itemSpawnPos[1]->transform().position()), 0, 1e-3);
}

}  // namespace
