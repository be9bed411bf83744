/*
 * Plays Game10's journey with scripted drags and checks who may be dropped where, in which phase,
 * and what the drop sets off. The manager names the next right move as an actor and its goal; the
 * helpers wait until that actor can be grabbed, drag it there and repeat until a wanted situation
 * is reached. State1 is about the friends, State2 about candies and State3 about gifts, and the
 * phases follow one another, so a test that needs a late one plays its way there. One test sets
 * the phase by hand to try every target in each of them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/games/game10/BackgroundHouseGame10V2.h"
#include "src/games/game10/CandyGame10V2.h"
#include "src/games/game10/CandyShadowGame10V2.h"
#include "src/games/game10/CharacterGame10V2.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "src/games/game10/GiftGame10V2.h"
#include "src/games/game10/HouseGame10v2.h"
#include "src/games/game10/ShadowGiftGame10V2.h"
#include "src/games/game10/ToaTauGame10V2.h"
#include "src/games/game10/ZBHouseGame10V2.h"
#include "src/interaction/TutorialManager.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game10V2;
using Game::Scripts::Manager::All::Game10State;
using Game::Scripts::Manager::All::Gender;
using Game::Scripts::Manager::All::ItemColor;
using games_test::runUntil;
namespace tw = engine::tween;

namespace {

// Builds the sound name for a gender, for example "Fail" and Boy give "FailBoy"; any value but Boy
// gives the Girl name. The text lives in one static string, so the pointer is good until the next
// call and two results must not be held together.
const char* voice(const char* stem, Gender g) {
    static std::string s;
    s = std::string(stem) + (g == Gender::Boy ? "Boy" : "Girl");
    return s.c_str();
}

// Holds the helpers that play the journey. Lookups go by colour, since a friend, its car, its
// house, its candy and its gift are matched by colour.
class Game10Test : public games_test::GameFixture<Game10ManagerV2> {
protected:
    Game10Test() : GameFixture("game10", "GAME10", 10) {}
    void Ready() override {
        ASSERT_TRUE(runUntil(
            t, [&] { return ready(); }, 5));
    }
    // The next right move can be made: its actor has popped up and stands still.
    bool ready() {
        GameObject *a = nullptr, *g = nullptr;
        // A scale above 0.29 means that the actor has popped up, and no running tween on its
        // transform means that it will still be there when the drag begins. NextMove returning
        // false, with no move to make, also counts as not ready.
        return gm->NextMove(a, g) && a->transform().localScale().x > 0.29f && !tw::isTweening(&a->transform());
    }
    // Goes through the real input path from one object to the other, then runs 16 frames before
    // returning so the drop has been handled. Follow-up animation may still be running, so tests
    // wait longer before they check positions.
    void drag(GameObject* what, GameObject* onto) {
        input.drag({ScriptedInput::Target::of(what), ScriptedInput::Target::of(onto)}, 12);
        t.frames(16);
    }
    // Makes the next right move once it can be made; false when none comes within the limit.
    bool playMove(double limit = 20) {
        if (!runUntil(
                t, [&] { return ready(); }, limit))
            return false;
        GameObject *a = nullptr, *g = nullptr;
        // Asked again here because ready() keeps its answer to itself.
        gm->NextMove(a, g);
        drag(a, g);
        return true;
    }
    // Plays right moves until `done` holds (checked before every move).
    bool playUntil(const std::function<bool()>& done, int moves = 60) {
        for (int i = 0; i < moves; ++i) {
            // Waits for either outcome, because the situation may arise while the train is moving
            // and no move is possible. If neither comes within 20 s, the journey is stuck and the
            // caller's assertion fails.
            if (!runUntil(
                    t, [&] { return done() || ready(); }, 20))
                return false;
            // Tested before the move, so the wanted situation is handed to the test untouched and
            // not already played away.
            if (done()) return true;
            playMove();
        }
        // Covers the case where the last allowed move is the one that brings the situation about.
        return done();
    }
    // Searches both of the manager's lists, because a friend may be in either one depending on how
    // far the journey has come. Null when no friend has the colour.
    CharacterGame10V2* friendOf(ItemColor c) {
        for (auto& f : gm->_characters)
            if (f->ItemColor() == c) return f.get();
        for (auto& f : gm->_activeCharacter)
            if (f->ItemColor() == c) return f.get();
        return nullptr;
    }
    GameObject* carOf(ItemColor c) {
        for (auto& car : gm->_toaTau)
            if (car->getComponent<ToaTauGame10V2>()->Color() == c) return car.get();
        return nullptr;
    }
    // The argument includes inactive children. The result is null where the panel in the centre
    // has no house door.
    HouseGame10v2* doorAtStop() { return gm->CenterPanel()->getComponentInChildren<HouseGame10v2>(true); }
    // True once the train stands at a house in the given phase and the next actor can be dragged.
    // Checking the phase alone would also accept the stretch between two stops.
    bool atHouse(Game10State s) { return gm->State() == s && !gm->Moving() && doorAtStop() && ready(); }
};

TEST_F(Game10Test, TheHouseOrderIsDrawnOnceAndEveryPhaseVisitsIt) {
    std::vector<GameObject*> order = gm->HouseOrder();
    ASSERT_EQ(order.size(), 4u);
    // One list per phase, indexed by the state's integer value, which therefore has to lie between
    // 0 and 2.
    std::vector<GameObject*> stops[3];
    GameObject* last = nullptr;
    auto watch = [&] {
        GameObject* c = gm->CenterPanel();
        // Runs on every waited frame, so a house is noted when it becomes the centre panel and not
        // again while it stays there. Panels that are not in the house order, such as the candy
        // shop, are passed over.
        if (c != last && std::find(order.begin(), order.end(), c) != order.end()) stops[int(gm->State())].push_back(c);
        last = c;
        return games_test::finishMenuShown();
    };
    for (int i = 0; i < 60 && !watch(); ++i) {
        // The watch runs inside the wait, so stops are seen as they come up and not just between
        // moves.
        ASSERT_TRUE(runUntil(
            t, [&] { return watch() || ready(); }, 20))
            << "stuck at move " << i;
        if (watch()) break;
        GameObject *a = nullptr, *g = nullptr;
        gm->NextMove(a, g);
        drag(a, g);
    }
    ASSERT_TRUE(runUntil(t, watch, 5));
    EXPECT_EQ(gm->HouseOrder(), order) << "drawn once";
    // All three phases must stop at the four houses in the one order drawn at the start, with no
    // house skipped or repeated.
    for (auto& phase : stops) EXPECT_EQ(phase, order);
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME1");
    EXPECT_EQ(gm->_lastScore, 4);
}

TEST_F(Game10Test, AtTheCandyShopTheSeatedFriendsCannotBeDragged) {
    // The stop at `_layKeo` is reached by playing the whole first phase, after which every friend
    // is in `_characters`.
    ASSERT_TRUE(playUntil([&] { return gm->CenterPanel() == gm->_layKeo.get() && ready(); }));
    EXPECT_EQ(gm->State(), Game10State::State2);
    for (auto& f : gm->_characters) EXPECT_FALSE(f->Raycast()) << f->gameObject()->name();
    for (auto& c : gm->_candy) EXPECT_TRUE(c->Raycast());
}

// Each target is offered the actor of its colour in every phase; it takes it only in its own.
TEST_F(Game10Test, EachDropTargetTakesOnlyInItsPhase) {
    ItemColor red = ItemColor::Red;
    GameObject* redHouse = nullptr;
    for (auto* h : gm->HouseOrder())
        if (h->getComponentInChildren<HouseGame10v2>(true)->HouseColor() == red) redHouse = h;
    ASSERT_NE(redHouse, nullptr);
    CandyGame10V2* candy = nullptr;
    for (auto& c : gm->_candy)
        if (c->ItemColor() == red) candy = c.get();
    // The gift is found by its child name inside the red house, while its silhouette is at Zubby's
    // house, so the two are looked up in different panels.
    auto* gift = redHouse->findChild("HopQua")->getComponent<GiftGame10V2>();
    auto* zbDoor = gm->_nhaZubby->getComponentInChildren<ZBHouseGame10V2>(true);
    ShadowGiftGame10V2* giftShadow = nullptr;
    for (auto& s : zbDoor->_listShadowGift)
        if (s->_houseColor == red) giftShadow = s.get();
    // Targets are held through the drop interface, so cars, doors and silhouettes fit in one
    // table. `only` is the single phase in which the drop may be accepted.
    struct Case {
        const char* what;
        ActorGame10V2* actor;
        IDropHandler* target;
        Game10State only;
    } cases[] = {
        {"friend on its car", friendOf(red), carOf(red)->getComponent<ToaTauGame10V2>(), Game10State::State1},
        {"candy on its car", candy, carOf(red)->getComponent<ToaTauGame10V2>(), Game10State::State2},
        {"gift on its car", gift, carOf(red)->getComponent<ToaTauGame10V2>(), Game10State::State3},
        {"friend at its door", friendOf(red), redHouse->getComponentInChildren<HouseGame10v2>(true),
         Game10State::State1},
        {"candy on its silhouette", candy, redHouse->getComponentInChildren<CandyShadowGame10V2>(true),
         Game10State::State2},
        {"candy at its door", candy, redHouse->getComponentInChildren<HouseGame10v2>(true), Game10State::State2},
        {"gift on its silhouette", gift, giftShadow, Game10State::State3},
        {"Zubby at his door", gm->_zubby->getComponent<CharacterGame10V2>(), zbDoor, Game10State::State3},
    };
    for (auto& c : cases)
        for (Game10State s : {Game10State::State1, Game10State::State2, Game10State::State3}) {
            ASSERT_TRUE(c.actor && c.target) << c.what;
            // Sets the phase directly: eight rows in three phases make 24 drops, far quicker than
            // playing to each of them.
            gm->_state = s;
            // An actor accepted in an earlier turn would keep its mark and make this turn look
            // accepted as well.
            c.actor->SetCorrectItem(false);
            PointerEventData data;
            // The event is made by hand with just the dragged object filled in, and the handler is
            // called directly, so where the actor and target are on screen plays no part.
            data.pointerDrag = c.actor->gameObject();
            c.target->onDrop(data);
            t.frames(1);
            EXPECT_EQ(c.actor->CorrectItem(), s == c.only) << c.what << " in phase " << int(s);
            tw::killAll();  // only the verdict matters here
        }
}

TEST_F(Game10Test, ACandyDroppedOnTheFriendAtTheDoorIsDelivered) {
    ASSERT_TRUE(playUntil([&] { return atHouse(Game10State::State2); }));
    t.seconds(0.4);  // the silhouette has grown
    HouseGame10v2* door = doorAtStop();
    GameObject* panel = gm->CenterPanel();
    auto* shadow = panel->getComponentInChildren<CandyShadowGame10V2>(true);
    EXPECT_GE(shadow->transform().localScale().x, 0.5f) << "a big target";
    CharacterGame10V2* host = friendOf(door->HouseColor());
    ASSERT_TRUE(host && host->gameObject()->isChildOf(panel)) << "the friend stands in the door";
    // NextMove gives the candy that belongs at this door, but its own goal is not used: the drop
    // goes onto the friend who stands there.
    GameObject *a = nullptr, *g = nullptr;
    ASSERT_TRUE(gm->NextMove(a, g));
    auto* candy = a->getComponent<CandyGame10V2>();
    ASSERT_EQ(candy->ItemColor(), door->HouseColor());
    int delivered = gm->_countCandy;
    sounds.clear();
    drag(a, host->gameObject());
    t.seconds(1);
    EXPECT_TRUE(candy->CorrectItem());
    EXPECT_EQ(gm->_countCandy, delivered + 1);
    EXPECT_TRUE(a->isChildOf(panel));
    // Though dropped on the friend, the candy has to settle on the silhouette, as if it had been
    // aimed there.
    EXPECT_LT(Vec3::distance(a->transform().position(), shadow->transform().position()), 1e-3f);
    EXPECT_TRUE(sounds.has("True"));
    EXPECT_FALSE(sounds.has("WrongItem"));
}

TEST_F(Game10Test, ARefusedFriendHopsBackToTheSchoolOrIntoItsCar) {
    CharacterGame10V2* f = gm->_activeCharacter.front().get();
    // The place a refused friend returns to. It is read before the drag so that the comparison
    // does not follow a later change.
    GameObject* place = f->DefaultPos();
    GameObject* wrongCar = nullptr;
    for (auto& car : gm->_toaTau)
        if (car->getComponent<ToaTauGame10V2>()->Color() != f->ItemColor()) wrongCar = car.get();
    sounds.clear();
    drag(f->gameObject(), wrongCar);
    // Long enough for the hop back to finish, so the position can be compared exactly.
    t.seconds(1.4);
    EXPECT_NEAR(Vec3::distance(f->transform().position(), place->transform().position()), 0, 1e-3);
    EXPECT_TRUE(sounds.has(voice("Fail", f->Gender()))) << "its own gender";
    EXPECT_TRUE(f->Raycast());

    // The second half repeats the refusal with a friend who is already riding. Its place of return
    // is now the seat in its car and no longer the school.
    ASSERT_TRUE(playUntil([&] { return atHouse(Game10State::State1); }));
    ItemColor home = doorAtStop()->HouseColor();
    CharacterGame10V2* other = nullptr;
    for (auto& c : gm->_characters)
        if (c->ItemColor() != home) other = c.get();
    GameObject* car = carOf(other->ItemColor());
    sounds.clear();
    drag(other->gameObject(), doorAtStop()->gameObject());
    t.seconds(1.4);
    EXPECT_TRUE(other->gameObject()->isChildOf(car));
    EXPECT_EQ(other->DefaultPos(), car->findChild("EndPos"));
    EXPECT_NEAR(Vec3::distance(other->transform().position(), other->DefaultPos()->transform().position()), 0, 1e-3);
    EXPECT_EQ(car->child(0)->name(), "PhiaSau") << "behind its back wall";
    // Being a child of the car is not enough: the friend has to be put back at index 1, directly
    // after "PhiaSau", since the order of siblings decides what is drawn over what.
    EXPECT_EQ(car->child(1), other->gameObject());
    EXPECT_TRUE(sounds.has(voice("Fail", other->Gender())));
}

TEST_F(Game10Test, ACarRefusesAFriendOrCandyItAlreadyHolds) {
    ASSERT_TRUE(playUntil([&] { return atHouse(Game10State::State1); }));
    ItemColor home = doorAtStop()->HouseColor();
    CharacterGame10V2* other = nullptr;
    for (auto& c : gm->_characters)
        if (c->ItemColor() != home) other = c.get();
    // Noted before the drop, because a friend counted twice would upset the manager's count of who
    // is aboard.
    int seated = gm->_countCharacter;
    GameObject* car = carOf(other->ItemColor());
    drag(other->gameObject(), car);
    t.seconds(1.4);
    EXPECT_FALSE(other->CorrectItem());
    EXPECT_EQ(gm->_countCharacter, seated) << "not counted again";
    EXPECT_TRUE(other->gameObject()->isChildOf(car));
    EXPECT_TRUE(other->Raycast()) << "and can still go home later";

    ASSERT_TRUE(playUntil([&] { return atHouse(Game10State::State2); }));
    ItemColor want = doorAtStop()->HouseColor();
    CandyGame10V2* aboard = nullptr;
    // Any candy meant for another house will do: this is the first house of the phase, so none has
    // been delivered yet and it is still on its car.
    for (auto& c : gm->_candy)
        if (c->ItemColor() != want) aboard = c.get();
    int candies = gm->_countCandy;
    drag(aboard->gameObject(), carOf(aboard->ItemColor()));
    t.seconds(1.4);
    EXPECT_FALSE(aboard->CorrectItem());
    EXPECT_EQ(gm->_countCandy, candies);
    // Plays on to the end, since a wrong count or a load left undraggable might only show up as a
    // stall at a later stop.
    ASSERT_TRUE(playUntil(games_test::finishMenuShown, 60)) << "the journey still ends";
}

TEST_F(Game10Test, VoicesFollowTheFriendsGenderAndTheLoadsUseTheBoys) {
    ASSERT_TRUE(playUntil([&] { return atHouse(Game10State::State1); }));
    // Looked up before the move, while the door at the stop still tells which friend is about to
    // get off.
    CharacterGame10V2* f = friendOf(doorAtStop()->HouseColor());
    sounds.clear();
    ASSERT_TRUE(playMove());
    t.seconds(0.2);
    EXPECT_TRUE(sounds.has(voice("Thankyou", f->Gender())));
    EXPECT_FALSE(sounds.has(voice("Thankyou", f->Gender() == Gender::Boy ? Gender::Girl : Gender::Boy)));

    ASSERT_TRUE(playUntil([&] { return atHouse(Game10State::State2); }));
    sounds.clear();
    ASSERT_TRUE(playMove());
    t.seconds(0.2);
    // The Boy voice is expected here whatever the gender of the friend at this house; the gift
    // below follows the same rule.
    EXPECT_TRUE(sounds.has("ThankyouBoy")) << "candy thanks";

    ASSERT_TRUE(playUntil([&] { return atHouse(Game10State::State3); }));
    sounds.clear();
    ASSERT_TRUE(playMove());
    t.seconds(0.2);
    EXPECT_TRUE(sounds.has("ThankyouBoy")) << "gift thanks";
    // Checked twice to pin the delay: the farewell is still absent shortly after the drop and
    // present 0.4 s later.
    EXPECT_FALSE(sounds.has("Googbye"));
    t.seconds(0.4);
    EXPECT_TRUE(sounds.has("Googbye")) << "0.2 s after it lands";
}

TEST_F(Game10Test, TheHandShowsTheNextMoveAfterIdleTime) {
    // The tutorial manager may not exist when the level opens, so the test waits for it before
    // asking whether the hand is shown.
    ASSERT_TRUE(runUntil(
        t, [] { return JRB::Tutorial::TutorialManager::Current() != nullptr; }, 3));
    auto* tm = JRB::Tutorial::TutorialManager::Current();
    EXPECT_FALSE(tm->IsShown());
    t.seconds(5.5);
    EXPECT_TRUE(tm->IsShown());
}

TEST_F(Game10Test, TooFewActorsEndTheJourneyWithAnErrorInsteadOfStalling) {
    // A fresh copy of the template, authored with one candy short.
    GameObject* level = gm->gameObject()->parent();
    GameObject::destroy(gm->gameObject());
    // Lets the old manager go before the copy is made, so that the new one can become the
    // instance, as asserted below. From here on `gm` is stale and the test uses `fresh`.
    t.frames(1);
    LogCapture log;
    GameObject* copy = TemplateRef{"Game10"}.instantiate(level);
    ASSERT_NE(copy, nullptr);
    auto* fresh = copy->getComponent<Game10ManagerV2>();
    ASSERT_EQ(Game10ManagerV2::Instance(), fresh);
    // Done before any frame has run on the copy, so its first check of what it holds already sees
    // the shortage.
    fresh->_candy.pop_back();
    // The short limit is part of the check: no move is made, so the menu has to come from the
    // shortage being noticed at the start.
    ASSERT_TRUE(runUntil(t, games_test::finishMenuShown, 1));
    EXPECT_TRUE(log.contains(LogLevel::Error, "too few candies"));
}

}  // namespace
