/*
 * Runs the gift-giving game headlessly: gifts are dragged onto children, and the outcome is read
 * from sounds, score, flags and positions. A gift is accepted when its colour equals the child's
 * and the child has none yet, and the tests take these two conditions apart by overwriting colours
 * on live objects. The fixture waits until three gifts are in place before a test body starts, so
 * the bodies can index the active lists at once. Positions and scales are checked only after a
 * pause of 1.1 s, when the flight or shrink is over.
 */
#include <gtest/gtest.h>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/games/game9/CharacterGame9Controller.h"
#include "src/games/game9/Game9Manager.h"
#include "src/games/game9/GiftGame9.h"
#include "src/interaction/TutorialManager.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game9;
using Game::Scripts::Manager::All::Gender;
using games_test::runUntil;

namespace {

CharacterGame9Controller* kid(GameObject* g) { return g->getComponent<CharacterGame9Controller>(); }
GiftGame9* gift(GameObject* g) { return g->getComponent<GiftGame9>(); }
// The refusal voice goes by the child's gender, so a test has to ask the very child that was
// offered the gift.
const char* failVoice(CharacterGame9Controller* c) { return c->Gender() == Gender::Boy ? "FailBoy" : "FailGirl"; }

class Game9Test : public games_test::GameFixture<Game9Manager> {
protected:
    Game9Test() : GameFixture("game9", "GAME9", 9) {}
    // The tests read GiftActive without waiting themselves, so they rely on this having run.
    void Ready() override { waitForGifts(); }
    void waitForGifts() {
        ASSERT_TRUE(runUntil(
            t,
            [&] {
                // Each gift must also be active and have its DefaultPos, as the tests compare a
                // returned gift with that place.
                if (gm->GiftActive().size() != 3) return false;
                for (auto& g : gm->GiftActive())
                    if (!g->activeSelf() || !gift(g.get())->DefaultPos()) return false;
                return true;
            },
            8));
        t.seconds(1.1);  // the last one has grown
    }
    void drop(GameObject* what, GameObject* onto) {
        input.drag({ScriptedInput::Target::of(what), ScriptedInput::Target::of(onto)}, 12);
        t.frames(16);
    }
    GameObject* kidFor(GameObject* g, bool matching) {
        // Comparing the colour test with matching serves both searches: true finds a child of the
        // gift's colour, false one of another colour. Children who already hold a gift are
        // skipped, and null means nobody fits.
        for (auto& c : gm->CharacterActive())
            if ((kid(c.get())->ItemColor() == gift(g)->ItemColor()) == matching && !kid(c.get())->HaveGift())
                return c.get();
        return nullptr;
    }
    void deliverAll() {
        // Gifts already delivered are passed over, so it can finish a turn begun by hand. Each
        // child served drops out of kidFor, so two gifts of one colour go to two children.
        for (auto& g : gm->GiftActive())
            if (!gift(g.get())->CorrectItem()) drop(g.get(), kidFor(g.get(), true));
    }
};

TEST_F(Game9Test, AGiftForAChildOfAnotherColourIsRefusedAndFliesBack) {
    for (auto& g : gm->GiftActive()) {
        GameObject* other = kidFor(g.get(), false);
        // When every child has this gift's colour there is nobody to refuse it, so the next gift
        // is tried. The first refusal found is enough, and the test returns after it.
        if (!other) continue;
        Vec3 home = gift(g.get())->DefaultPos()->transform().position();
        sounds.clear();
        drop(g.get(), other);
        EXPECT_TRUE(sounds.has(failVoice(kid(other))));
        EXPECT_FALSE(gift(g.get())->CorrectItem());
        t.seconds(1.1);
        EXPECT_NEAR(Vec3::distance(g->transform().position(), home), 0, 1e-3);
        EXPECT_TRUE(gift(g.get())->CanvasGroup()->blocksRaycasts);
        return;
    }
    GTEST_SKIP() << "all three children share a colour with this seed";
}

TEST_F(Game9Test, ASecondGiftIsRefusedByAChildWhoHasOneEvenInItsColour) {
    GameObject* first = gm->GiftActive()[0].get();
    GameObject* second = gm->GiftActive()[1].get();
    GameObject* taker = kidFor(first, true);
    drop(first, taker);
    ASSERT_TRUE(kid(taker)->HaveGift());
    // With the colours made equal, only the gift the child already holds can be the reason for the
    // refusal.
    gift(second)->_itemColor = kid(taker)->ItemColor();  // the same colour as the child's
    sounds.clear();
    drop(second, taker);
    EXPECT_TRUE(sounds.has(failVoice(kid(taker))));
    EXPECT_FALSE(gift(second)->CorrectItem());
    t.seconds(1.1);
    EXPECT_NEAR(Vec3::distance(second->transform().position(), gift(second)->DefaultPos()->transform().position()), 0,
                1e-3);
}

TEST_F(Game9Test, ChildrenSharingAColourTakeEachOthersGifts) {
    GameObject* a = gm->CharacterActive()[0].get();
    GameObject* b = gm->CharacterActive()[1].get();
    // Makes the two children alike, so either gift of that colour must suit either child.
    kid(b)->_itemColor = kid(a)->ItemColor();
    GameObject* ga = nullptr;
    GameObject* gb = nullptr;
    for (auto& g : gm->GiftActive()) {
        // The first gift in a's colour becomes ga, and the first of the others gb. With a red and
        // the gifts blue, red, green, gb is the blue one and ga the red; gb is then recoloured
        // below.
        if (!ga && gift(g.get())->ItemColor() == kid(a)->ItemColor())
            ga = g.get();
        else if (!gb)
            gb = g.get();
    }
    ASSERT_TRUE(ga && gb);
    gift(gb)->_itemColor = kid(a)->ItemColor();
    // Crossed on purpose: each gift goes to the other child, which works only if acceptance
    // depends on colour and not on a fixed pairing.
    drop(ga, b);
    drop(gb, a);
    EXPECT_TRUE(gift(ga)->CorrectItem());
    EXPECT_TRUE(gift(gb)->CorrectItem());
    EXPECT_TRUE(kid(a)->HaveGift() && kid(b)->HaveGift());
}

TEST_F(Game9Test, ADeliveryThanksJumpsAndTwoTurnsFinishTheGameForGame10) {
    GameObject* g = gm->GiftActive()[0].get();
    GameObject* taker = kidFor(g, true);
    sounds.clear();
    drop(g, taker);
    t.seconds(1.1);
    EXPECT_TRUE(sounds.has(kid(taker)->Gender() == Gender::Boy ? "ThankyouBoy" : "ThankyouGirl"));
    EXPECT_NEAR(g->transform().localScale().x, 0, 1e-4);
    // One gift is already in, so this brings the remaining two and completes the turn.
    deliverAll();
    ASSERT_TRUE(runUntil(
        t, [&] { return sounds.has("GoodbyeTeam"); }, 4));
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    ASSERT_TRUE(runUntil(
        t, [&] { return score->Score() == 1; }, 3));
    // Cleared so that the greeting and the teacher's voice found below can only come from the
    // second turn.
    sounds.clear();
    waitForGifts();
    EXPECT_TRUE(sounds.has("Hello"));
    EXPECT_TRUE(sounds.has("Teacher"));
    deliverAll();
    ASSERT_TRUE(runUntil(t, games_test::finishMenuShown, 6));
    EXPECT_EQ(score->Score(), 2);
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME10");
}

TEST_F(Game9Test, ChildrenWithoutGiftsOfTheirColourDoNotComeAndTheRoundStillEnds) {
    LogCapture log;
    deliverAll();
    // The three gifts in play are already delivered, so emptying the list affects only what the
    // next turn can draw.
    gm->_gifts.clear();  // badly authored: nothing left for anybody
    ASSERT_TRUE(runUntil(t, games_test::finishMenuShown, 8));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Game9Manager"));
}

TEST_F(Game9Test, TheHandShowsAGiftsWayAfterIdleTime) {
    auto* tm = JRB::Tutorial::TutorialManager::Current();
    ASSERT_NE(tm, nullptr);
    // Still hidden after the fixture's own wait; the 5.5 s without input that follow bring it up.
    EXPECT_FALSE(tm->IsShown());
    t.seconds(5.5);
    EXPECT_TRUE(tm->IsShown());
}

}  // namespace
