/*
 * Plays Game5 turns with scripted taps. A turn goes through CountClick: One chooses the egg asked
 * for, Two makes the first crack, Three breaks it and brings out a toy, and IsClick closes taps
 * while a step is animated. Tests therefore wait on this state before they tap, or tap early on
 * purpose to check what is ignored. The remaining tests cover the reuse of eggs, the hint pointer,
 * the end of a round and the stock of the template.
 */
#include <gtest/gtest.h>

#include "../GameTestKit.h"
#include "content/kit/Kit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/games/game5/Game5Manager.h"
#include "src/games/game5/ItemGame5Controller.h"
#include "src/interaction/TutorialManager.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game5;
using games_test::runUntil;

namespace {

// Passes null through, so a missing object gives a null controller instead of a call on nothing.
ItemGame5Controller* egg(GameObject* g) { return g ? g->getComponent<ItemGame5Controller>() : nullptr; }

class Game5Test : public games_test::GameFixture<Game5Manager> {
protected:
    Game5Test() : GameFixture("game5", "GAME5", 3) {}
    void Ready() override { waitForChoice(); }
    void waitForChoice() {
        ASSERT_TRUE(runUntil(
            t,
            [&] {
                // IsClick alone is not enough, since taps are also open during the crack steps.
                // CountClick::One pins the wait to the start of a turn, and the 0.99 leaves room
                // for the end of the bubble's growth.
                return gm->IsClick() && gm->QuestionEggs() && gm->GetCountClick() == CountClick::One &&
                       gm->_bongNghi->transform().localScale().x > 0.99f;
            },
            10));
    }
    void tap(ItemGame5Controller* e) {
        // The tap aims at the whole-egg picture, not at the controller's own object.
        input.tap(ScriptedInput::Target::of(e->TrungFull()->gameObject()));
        t.frames(4);
    }
    // Gives the first hanging egg that is not the one asked for, or null if there is none.
    ItemGame5Controller* wrongEgg() {
        for (auto& g : gm->ActiveEggs())
            if (egg(g.get()) != gm->QuestionEggs()) return egg(g.get());
        return nullptr;
    }
    bool inPool(const ItemGame5Controller* e) {
        // Compares object addresses, so it tells whether this very egg can still be drawn for a
        // later turn.
        for (auto& g : gm->_eggsList)
            if (g.get() == e->gameObject()) return true;
        return false;
    }
};

TEST_F(Game5Test, AWrongEggFlashesAndShakesAndTapsStayOpen) {
    ItemGame5Controller* wrong = wrongEgg();
    ASSERT_NE(wrong, nullptr);
    sounds.clear();
    tap(wrong);
    EXPECT_TRUE(sounds.has("WrongItem"));
    EXPECT_TRUE(sounds.has("Popup"));
    EXPECT_TRUE(gm->IsClick()) << "the child may try again at once";
    EXPECT_EQ(gm->GetCountClick(), CountClick::One);
    // Read just after the tap because the flash is short: 0.4 s later the colour must be white
    // again.
    EXPECT_EQ(wrong->TrungFull()->color().g, 0) << "red";
    t.seconds(0.4);
    EXPECT_EQ(wrong->TrungFull()->color(), Color::white());
    EXPECT_EQ(gm->ActiveEggs().size(), 6u);
}

TEST_F(Game5Test, TheRightEggCracksTwiceThenBreaksAndAThirdTapWaitsForTheNextTurn) {
    ItemGame5Controller* q = gm->QuestionEggs();
    sounds.clear();
    tap(q);
    EXPECT_TRUE(sounds.has("True"));
    EXPECT_EQ(gm->GetCountClick(), CountClick::Two) << "crack taps are open from the start of the staging";
    EXPECT_TRUE(gm->IsClick());
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->EggReady(); }, 3));
    // The chosen egg is staged at three times its size, and by then the hanging list has been
    // emptied.
    EXPECT_NEAR(q->transform().localScale().x, 3, 1e-3);
    EXPECT_TRUE(gm->ActiveEggs().empty());
    t.seconds(0.5);

    sounds.clear();
    tap(q);
    EXPECT_TRUE(sounds.has("TachTrung"));
    // The first crack closes taps while VetNut1 fills. Within about 0.35 s the fill is complete,
    // the step moves to Three and taps open again.
    EXPECT_FALSE(gm->IsClick());
    t.seconds(0.35);
    EXPECT_FLOAT_EQ(q->VetNut1()->fillAmount(), 1);
    EXPECT_EQ(gm->GetCountClick(), CountClick::Three);
    EXPECT_TRUE(gm->IsClick());

    tap(q);
    t.seconds(0.45);
    EXPECT_FALSE(gm->IsClick());
    // Breaking swaps the pictures: the upper part appears and the whole egg is hidden. Taps stay
    // closed from here until the next turn.
    EXPECT_TRUE(q->CatTren()->gameObject()->activeSelf()) << "broken in two";
    EXPECT_FALSE(q->TrungFull()->gameObject()->activeSelf());

    tap(q);  // a third crack tap on the broken egg
    EXPECT_FALSE(gm->IsClick());
    // The toy has not been counted yet, so the extra tap has neither hurried the turn nor scored.
    EXPECT_EQ(gm->CountToy(), 0);
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->CountToy() == 1; }, 4));
    EXPECT_TRUE(sounds.has("WOW"));
    EXPECT_EQ(Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance()->Score(), 1);
    EXPECT_FALSE(gm->IsClick()) << "still closed until the next bubble";
    waitForChoice();
    EXPECT_NE(gm->QuestionEggs(), q);
}

TEST_F(Game5Test, ATapOnAnEggShrinkingAwayCountsAsACrackTap) {
    ItemGame5Controller* q = gm->QuestionEggs();
    ItemGame5Controller* other = wrongEgg();
    tap(q);
    t.seconds(0.3);  // the others are still shrinking
    ASSERT_TRUE(other->gameObject()->activeSelf());
    // Guards the setup: an egg that had already shrunk to nothing could not be tapped, and the
    // test would prove nothing.
    ASSERT_GT(other->transform().localScale().x, 0.05f);
    tap(other);
    t.seconds(0.35);
    // The crack is drawn on the egg that was tapped, while the step counter belongs to the manager
    // and moves on for the turn as a whole.
    EXPECT_FLOAT_EQ(other->VetNut1()->fillAmount(), 1) << "the tapped egg's crack fills";
    EXPECT_EQ(gm->GetCountClick(), CountClick::Three);
    t.seconds(1);
    // Being cracked does not save the egg from going away with the others.
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(Game5Test, TheChosenEggNeverComesBackAndReusedEggsAreWholeAgain) {
    // Leave a wrong egg half-cracked and red, then finish the turn.
    ItemGame5Controller* q = gm->QuestionEggs();
    ItemGame5Controller* other = wrongEgg();
    tap(other);  // red flash; it goes away before the flash ends
    tap(q);
    t.seconds(0.2);
    tap(other);  // counts as the first crack
    // The chosen egg leaves the pool as soon as it is picked. The other stays in it and may hang
    // again, which is why its crack and colour have to be reset.
    EXPECT_FALSE(inPool(q));
    EXPECT_TRUE(inPool(other));
    // The early crack tap can bring the step to Three before the chosen egg is in place, so either
    // sign ends this wait. The next one also needs taps to be open.
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->EggReady() || gm->GetCountClick() == CountClick::Three; }, 3));
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->IsClick() && gm->GetCountClick() == CountClick::Three; }, 3));
    // One tap is enough here, because the first crack was already spent on the other egg.
    tap(q);
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->CountToy() == 1; }, 4));
    waitForChoice();
    for (auto& g : gm->ActiveEggs()) {
        auto* e = egg(g.get());
        EXPECT_NE(e, q) << "the chosen egg does not hang again";
        // Checks the eggs of the new turn for leftovers: cracks empty, whole picture shown, upper
        // part hidden, colour white and hook at full scale.
        EXPECT_FLOAT_EQ(e->VetNut1()->fillAmount(), 0) << g->name();
        EXPECT_FLOAT_EQ(e->VetNut2()->fillAmount(), 0) << g->name();
        EXPECT_TRUE(e->TrungFull()->gameObject()->activeSelf());
        EXPECT_FALSE(e->CatTren()->gameObject()->activeSelf());
        EXPECT_EQ(e->TrungFull()->color(), Color::white()) << g->name();
        EXPECT_NEAR(e->Moc()->transform().localScale().x, 1, 1e-6);
    }
}

// Game5 just opened, before its first question.
class Game5FirstTurn : public games_test::GameFixture<Game5Manager> {
protected:
    // Has no wait for the first choice, unlike Game5Test, so the test body can act while the
    // opening is still running.
    Game5FirstTurn() : GameFixture("game5-first", "GAME5", 3) {}
};

TEST_F(Game5FirstTurn, ATapBeforeTheBubbleShowsIsNotTakenAsTheChoice) {
    // The question egg is set before taps open, and this gap is where the early tap has to land.
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->QuestionEggs() != nullptr; }, 6));
    ItemGame5Controller* q = gm->QuestionEggs();
    input.tap(ScriptedInput::Target::of(q->TrungFull()->gameObject()));
    t.frames(4);
    EXPECT_EQ(gm->GetCountClick(), CountClick::One);
    EXPECT_EQ(gm->ActiveEggs().size(), 6u) << "no staging started";
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->IsClick(); }, 2));
    input.tap(ScriptedInput::Target::of(q->TrungFull()->gameObject()));
    t.frames(4);
    EXPECT_EQ(gm->GetCountClick(), CountClick::Two);
    // Long enough for the rest of the opening to run out. If it set the step back to One, the
    // choice just made would be lost.
    t.seconds(1.5);
    EXPECT_EQ(gm->GetCountClick(), CountClick::Two) << "the opening does not ask for the choice again";
}

TEST_F(Game5Test, ThePointerWaitsForTheIdleTimeThenFollowsTheEggToTap) {
    // Asked for after kHintDelay without a tap on an egg, then shown after the child's idle time.
    auto shown = [] {
        // There may be no current tutorial manager, which counts as not shown. Once the wait below
        // succeeds, the pointer can be used without a null check.
        auto* tm = JRB::Tutorial::TutorialManager::Current();
        return tm && tm->IsShown();
    };
    t.seconds(3);
    tap(wrongEgg());  // trying eggs starts the wait again
    // Counted from the last tap, the pointer must stay away for kHintDelay plus 4 s and then
    // appear within 3 s more. The 3 s before that tap must not count towards it.
    t.seconds(Game5Manager::kHintDelay + 4);
    EXPECT_FALSE(shown()) << "not while the child has just been trying eggs";
    ASSERT_TRUE(runUntil(t, shown, 3));
    auto* tm = JRB::Tutorial::TutorialManager::Current();
    Vec3 at = tm->pointerTrans->position();
    EXPECT_LT(Vec3::distance(at, gm->QuestionEggs()->TrungFull()->transform().position()), 0.05f);
}

TEST_F(Game5Test, AFullRoundReachesTheFinishMenu) {
    int toys = 0;
    while (!games_test::finishMenuShown()) {
        ItemGame5Controller* q = gm->QuestionEggs();
        // The three taps of a turn are choose, crack and break. Each is followed by a wait for its
        // own result, since a tap made too early would be dropped or counted for another step.
        tap(q);
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->EggReady(); }, 4));
        tap(q);
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->IsClick(); }, 2));
        tap(q);
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->CountToy() == toys + 1; }, 4));
        ++toys;
        ASSERT_TRUE(runUntil(
            t,
            [&] { return games_test::finishMenuShown() || (gm->IsClick() && gm->GetCountClick() == CountClick::One); },
            10));
        // Stops a round that does not finish, which would otherwise keep the loop running.
        ASSERT_LT(toys, 20) << "the round never ends";
    }
    EXPECT_EQ(toys, Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance()->MaxScore());
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME7");
}

TEST_F(Game5Test, NoShelfPlaceLeftEndsTheRoundWithAnError) {
    LogCapture log;
    // Emptying the shelf list makes the very first toy run out of places, so the test need not
    // play a whole round.
    gm->_endPosToy.clear();
    ItemGame5Controller* q = gm->QuestionEggs();
    tap(q);
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->EggReady(); }, 4));
    tap(q);
    // Covers the filling of the first crack, after which the breaking tap is accepted.
    t.seconds(0.4);
    tap(q);
    t.seconds(0.5);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Game5Manager: no shelf place"));
    EXPECT_TRUE(games_test::finishMenuShown());
}

TEST(Game5Template, EggsToysAndShelfPlacesLastTheWholeRound) {
    // Looks at the template's lists in a runtime of its own, without playing a turn.
    testing_support::TestRuntime t{"game5-template"};
    auto* gm = games_test::PrototypeManager<Game5Manager>(t, "Game5");
    ASSERT_NE(gm, nullptr) << "the Game5 template and its manager";
    int turns = content::kit::gameTurns("GAME5");
    EXPECT_GE(turns, 1);
    // A turn hangs six eggs and removes one from the pool, so the last turn still needs six. With
    // 3 turns that takes 8 eggs: 8, then 7, then 6.
    EXPECT_GE(gm->_eggsList.size(), size_t(5 + turns)) << "six eggs hang in every turn and one is used up";
    EXPECT_GE(gm->_listToy.size(), size_t(turns));
    EXPECT_GE(gm->_endPosToy.size(), size_t(turns));
    EXPECT_EQ(gm->_eggsSpawnPos.size(), 6u);
    for (auto& g : gm->_eggsList) {
        auto* e = egg(g.get());
        ASSERT_NE(e, nullptr);
        EXPECT_NE(e->QuestionSprite(), nullptr) << g->name();
    }
}

}  // namespace
