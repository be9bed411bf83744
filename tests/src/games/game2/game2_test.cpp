/*
 * Drives the GAME2 level with scripted drags of friends onto a bus that takes passengers of its
 * own colour. The fixture waits for the first bus to stop; waiting() then picks a friend that does
 * or does not match it, and dragToBus() carries out the gesture. The tests follow a refusal, a
 * departure with its refill, drags at the wrong moment, the hint hand and a whole round. The
 * template test at the end checks that the authored content can feed such a round.
 */
#include <gtest/gtest.h>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/games/game2/BusGame2Controller.h"
#include "src/games/game2/CharacterGame2Controller.h"
#include "src/games/game2/Game2Manager.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game2;
using Game::Scripts::Manager::All::Gender;
using Game::Scripts::Manager::All::ItemColor;
using games_test::runUntil;

namespace {

// Passes null through, so the result of a failed search can be handed in directly.
CharacterGame2Controller* ctrl(GameObject* g) { return g ? g->getComponent<CharacterGame2Controller>() : nullptr; }

class Game2Test : public games_test::GameFixture<Game2Manager> {
protected:
    Game2Test() : GameFixture("game2", "GAME2", 11) {}
    void Ready() override {
        // Friends can be dragged only while the bus stands, so each test starts from a stopped
        // bus.
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->BusStop(); }, 10));
        t.seconds(0.6);  // the last friend has popped up
    }
    ItemColor busColour() const { return gm->Bus()->getComponent<BusGame2Controller>()->BusColor(); }
    // Returns the first friend whose match with the bus colour equals `matching`: true for a
    // passenger, false for one to be refused. Null when there is none, and the answer changes with
    // each new bus.
    GameObject* waiting(bool matching) {
        for (auto& g : gm->ActiveCharacter())
            if (auto* c = ctrl(g.get()); c && (c->CharacterColor() == busColour()) == matching) return g.get();
        return nullptr;
    }
    void dragToBus(GameObject* who) {
        input.drag({ScriptedInput::Target::of(who), ScriptedInput::Target::of(gm->Bus())}, 12);
        // Input is played frame by frame, so the drop takes effect during these frames and not in
        // the call above.
        t.frames(16);
    }
};

TEST_F(Game2Test, AWrongColourIsRefusedWithTheFailVoiceAndHopsHome) {
    GameObject* wrong = waiting(false);
    ASSERT_NE(wrong, nullptr);
    auto* c = ctrl(wrong);
    Vec3 home = c->DefaultPos()->transform().position();
    // Cleared so that voices from the opening cannot satisfy or spoil the checks below.
    sounds.clear();
    dragToBus(wrong);
    EXPECT_TRUE(sounds.has(c->Gender() == Gender::Boy ? "FailBoy" : "FailGirl"));
    EXPECT_FALSE(sounds.has(c->Gender() == Gender::Boy ? "FailGirl" : "FailBoy"));
    // Slightly longer than the 0.15 s hop, so the friend has landed when its position is compared.
    t.seconds(0.2);
    EXPECT_NEAR(Vec3::distance(wrong->transform().position(), home), 0, 1e-3) << "back at its place in 0.15 s";
    EXPECT_FALSE(c->CorrectItem());
    EXPECT_TRUE(c->CanvasGroup()->blocksRaycasts);
    EXPECT_FALSE(gm->IsDrag());
    EXPECT_TRUE(gm->BusStop());
    // A refused friend keeps its place among the three waiting; no refill is set off.
    EXPECT_EQ(gm->ActiveCharacter().size(), 3u);
}

TEST_F(Game2Test, ReleasedAwayFromTheBusItHopsHome) {
    GameObject* right = waiting(true);
    Vec3 home = ctrl(right)->DefaultPos()->transform().position();
    // The drop point is a bare screen position away from the bus, so even a friend of the right
    // colour must go home.
    input.drag(ScriptedInput::Target::of(right), Vec2{960, 900}, 12);
    t.frames(16);
    t.seconds(0.2);
    EXPECT_NEAR(Vec3::distance(right->transform().position(), home), 0, 1e-3);
    EXPECT_FALSE(ctrl(right)->CorrectItem());
}

// Follows one departure along the clock: thanks and boarding after 0.2 s, the bus at its end
// position 2.1 s later, and the refill within another 1.5 s.
TEST_F(Game2Test, TheBusLeavesWithThePassengerAndANewFriendTakesThePlace) {
    GameObject* right = waiting(true);
    ASSERT_NE(right, nullptr);
    auto* c = ctrl(right);
    // Kept now, because the newcomer must be given this very place once the passenger has gone.
    GameObject* place = c->DefaultPos();
    int left = gm->CharactersLeft();
    sounds.clear();
    dragToBus(right);
    EXPECT_TRUE(c->CorrectItem());
    t.seconds(0.2);
    EXPECT_TRUE(sounds.has(c->Gender() == Gender::Boy ? "ThankyouBoy" : "ThankyouGirl"));
    EXPECT_TRUE(right->isChildOf(gm->Bus())) << "the passenger travels with the bus";
    EXPECT_FALSE(gm->BusStop());
    EXPECT_TRUE(gm->BusMoving());
    EXPECT_EQ(gm->ActiveCharacter().size(), 2u);
    t.seconds(2.1);
    EXPECT_NEAR(gm->Bus()->transform().position().x, gm->_endPosBus->transform().position().x, 1e-3);
    EXPECT_FALSE(right->activeSelf()) << "gone with the bus";
    t.seconds(1.5);
    ASSERT_EQ(gm->ActiveCharacter().size(), 3u) << "a new friend fills the place";
    // The newcomer is expected at the end of the list, behind the two friends who stayed.
    GameObject* fresh = gm->ActiveCharacter().back().get();
    EXPECT_NE(fresh, right);
    EXPECT_EQ(ctrl(fresh)->DefaultPos(), place);
    EXPECT_EQ(gm->CharactersLeft(), left - 1);
    EXPECT_EQ(Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance()->Score(), 1);
    EXPECT_TRUE(gm->BusMoving()) << "the next bus is on its way";
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->BusStop(); }, 3));
}

TEST_F(Game2Test, DragsAreRefusedWhileTheBusMoves) {
    dragToBus(waiting(true));
    // Picks the moment when the refill is done but the next bus is still driving, so all three
    // friends can be tried. The three drags, 16 frames each, have to fit into that drive.
    ASSERT_TRUE(runUntil(
        t, [&] { return gm->BusMoving() && gm->ActiveCharacter().size() == 3; }, 6));
    for (auto& g : gm->ActiveCharacter()) {
        GameObject* who = g.get();
        // Compared with where the friend stands now, since a refused drag must not move it at all,
        // not even for a hop home.
        Vec3 before = who->transform().position();
        dragToBus(who);
        EXPECT_NEAR(Vec3::distance(who->transform().position(), before), 0, 1e-4) << who->name();
        EXPECT_FALSE(ctrl(who)->CorrectItem());
        EXPECT_TRUE(ctrl(who)->CanvasGroup()->blocksRaycasts) << "a refused drag leaves hits on";
    }
}

TEST_F(Game2Test, OnlyOneFriendIsDraggedAtATime) {
    GameObject* first = waiting(false);
    GameObject* second = nullptr;
    // No break is needed: any friend other than the first will do, and the last one found is
    // taken.
    for (auto& g : gm->ActiveCharacter())
        if (g.get() != first) second = g.get();
    Vec3 secondHome = second->transform().position();
    // Finger 0 presses and moves without letting go, so its drag stays open while finger 1 goes
    // through a complete gesture.
    input.press(ScriptedInput::Target::of(first), 0).move(Vec2{700, 700}, 0).move(Vec2{720, 720}, 0);
    t.frames(4);
    ASSERT_TRUE(gm->IsDrag());
    input.press(ScriptedInput::Target::of(second), 1)
        .move(Vec2{300, 800}, 1)
        .move(Vec2{320, 820}, 1)
        .release(Vec2{320, 820}, 1);
    t.frames(6);
    EXPECT_NEAR(Vec3::distance(second->transform().position(), secondHome), 0, 1e-4)
        << "the second finger moves nothing";
    EXPECT_TRUE(gm->IsDrag()) << "and does not end the first drag";
    // Lifting the first finger is what ends the drag; the 0.3 s leaves room for the hop home.
    input.release(Vec2{720, 720}, 0);
    t.seconds(0.3);
    EXPECT_FALSE(gm->IsDrag());
}

TEST_F(Game2Test, TheHandShowsTheWayFromTheRightFriendToTheBus) {
    GameObject* hand = gm->_tutorialHand.get();
    ASSERT_NE(hand, nullptr) << "found by its tag though authored hidden";
    EXPECT_EQ(hand->tag(), "TayChi");
    EXPECT_FALSE(hand->activeSelf());
    ASSERT_TRUE(runUntil(
        t, [&] { return hand->activeSelf(); }, 6))
        << "5 s after the bus stopped";
    EXPECT_LT(Vec3::distance(hand->transform().position(), waiting(true)->transform().position()), 0.2f);
    // Long enough for the slide to finish: the hand is hidden again but still lies at the bus,
    // where it stopped.
    t.seconds(1.55);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_LT(Vec3::distance(hand->transform().position(), gm->Bus()->transform().position()), 1e-3f);
    // With a hint every 5 s, the next is due about 5 - 1.55 = 3.45 s from here, inside the 4 s
    // allowed.
    ASSERT_TRUE(runUntil(
        t, [&] { return hand->activeSelf(); }, 4))
        << "and again every 5 s of waiting";
}

TEST_F(Game2Test, AFullRoundByDragsReachesTheFinishMenu) {
    int buses = 0;
    while (!games_test::finishMenuShown()) {
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->BusStop() || games_test::finishMenuShown(); }, 10));
        // The wait above ends for either reason; after the last bus there is no passenger to look
        // for.
        if (games_test::finishMenuShown()) break;
        GameObject* right = waiting(true);
        ASSERT_NE(right, nullptr);
        dragToBus(right);
        ++buses;
        // Waits for the bus to leave its stop. Otherwise the next pass would see the same stop
        // again and count one bus twice.
        ASSERT_TRUE(runUntil(
            t, [&] { return !gm->BusStop(); }, 1));
        // Turns a round that never finishes into a failure instead of an endless loop.
        ASSERT_LT(buses, 20) << "the round never ends";
    }
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    // Each bus takes one passenger for one point, so the drags made must equal the top score.
    EXPECT_EQ(buses, score->MaxScore());
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME3");
}

TEST_F(Game2Test, TooFewColoursStopTheFillUpWithAnError) {
    LogCapture log;
    std::vector<Ref<GameObject>> pool;
    // Leaves only red friends in the pool, so a fill-up that wants different colours cannot get
    // past the first.
    for (auto& g : gm->_listCharacter)
        if (ctrl(g.get())->CharacterColor() == ItemColor::Red) pool.push_back(g);
    gm->_listCharacter = pool;
    // Both lists are emptied so that GetCharacter() starts from nothing and has to fill all the
    // places.
    gm->_activeColor.clear();
    gm->_activeCharacter.clear();
    gm->GetCharacter();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Game2Manager"));
    // One red friend can still be placed. The pool may also hold no red at all, if those were
    // already drawn, and then no colour is active.
    EXPECT_EQ(gm->ActiveColor().size(), pool.empty() ? 0u : 1u);
}

}  // namespace

#include <set>

#include "content/kit/Kit.h"

namespace {

TEST(Game2Template, FriendsGiveThreeBusColoursAndLastTheWholeRound) {
    testing_support::TestRuntime t{"game2-template"};
    auto* gm = games_test::PrototypeManager<Game2Manager>(t, "Game2");
    ASSERT_NE(gm, nullptr) << "the Game2 template and its manager";
    // The colours the bus can show. A friend of any other colour could never be matched.
    const std::set<ItemColor> busColours = {ItemColor::Red, ItemColor::Whilte, ItemColor::Orange, ItemColor::Violet};
    std::set<ItemColor> colours;
    for (auto& g : gm->_listCharacter) {
        auto* c = ctrl(g.get());
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(busColours.count(c->CharacterColor())) << g->name() << ": the bus has pictures for this colour";
        colours.insert(c->CharacterColor());
    }
    EXPECT_GE(colours.size(), 3u) << "the first fill-up needs three colours";
    int turns = content::kit::gameTurns("GAME2");
    EXPECT_GE(turns, 1);
    // Each turn uses up one friend, so the list must be at least as long as the number of turns.
    EXPECT_LE(size_t(turns), gm->_listCharacter.size()) << "every bus finds a passenger";
    EXPECT_EQ(gm->_characterSpawnPos.size(), 3u);
    ASSERT_NE(gm->_bus.get(), nullptr);
    EXPECT_GE(gm->_bus->childCount(), 3) << "three seats";
}

}  // namespace
