/*
 * Plays the GAME10 level in its First arrangement through scripted drags and checks boarding,
 * refusals and the journey's end. The fixture overrides the arrangement, lets the level settle for
 * three seconds, and clears the override at the end. To reach a later phase a test hands a
 * condition to play(), which repeats move(); that asks the manager for its state and stop house,
 * picks a fitting actor and drags it. The last test needs no level and checks how the setting is
 * parsed, overridden and mapped to a template name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/ScreenSpace.h"
#include "src/frame/flow/LevelManager.h"
#include "src/games/game10_first/CandyController.h"
#include "src/games/game10_first/Game10Arrangement.h"
#include "src/games/game10_first/Game10Manager.h"
#include "src/games/game10_first/HouseGame10Controller.h"
#include "src/games/game10_first/TrainGame10Controller.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game10;
using TrainState = Game::Scripts::Manager::All::TrainState;
using games_test::runUntil;

namespace {

class Game10FirstTest : public games_test::GameFixture<Game10Manager> {
protected:
    Game10FirstTest() : GameFixture("game10-first", "GAME10", 8) {}
    void BeforeOpen() override { OverrideArrangement(Arrangement::First); }
    void Ready() override {
        t.seconds(3);  // cars and friends have popped up
    }
    // The override is shared state that outlives the fixture, so it has to be cleared here. The
    // setting test below expects Complete before it overrides anything.
    void TearDown() override { OverrideArrangement(std::nullopt); }

    // Comparing the colour match with `right` lets one loop serve both cases: true finds the first
    // car of colour c, false the first car of another colour. Null when no car fits.
    GameObject* carOf(Game::Scripts::Manager::All::ItemColor c, bool right = true) {
        for (auto& car : gm->TrainCars())
            if ((car->getComponent<TrainGame10Controller>()->ItemColor() == c) == right) return car.get();
        return nullptr;
    }
    void drag(GameObject* what, GameObject* to) {
        // Both points are worked out before the gesture starts, so the drop goes to where the
        // target stood at that moment.
        input.drag({ScriptedInput::Target::screen(ui::screenCenter(what)),
                    ScriptedInput::Target::screen(ui::screenCenter(to))},
                   10);
        // The frames let the scripted gesture play out; the half second leaves time for the jump
        // into place or back home.
        t.frames(14);
        t.seconds(0.5);
    }
    // Each state other than Character and Candy falls through to the gifts, even None, which is
    // why move() turns None away first.
    const std::vector<Ref<GameObject>>& actors() {
        return gm->State() == TrainState::Character ? gm->ActiveCharacter()
               : gm->State() == TrainState::Candy   ? gm->CandyActive()
                                                    : gm->GiftActive();
    }
    // One right move, as a child would make it; false when there is none to make now.
    bool move() {
        if (gm->Moving() || gm->State() == TrainState::None) return false;
        GameObject* house = gm->StopHouse();
        // A house means unloading, except in GiftForZB, where the gifts waiting at a house are
        // loaded into the train.
        bool unload = house && gm->State() != TrainState::GiftForZB;
        for (auto& g : actors()) {
            auto* a = g->getComponent<Game10Actor>();
            // Loading needs an actor not yet loaded, unloading one that is, so Loaded() has to
            // equal `unload`.
            if (!g->activeInHierarchy() || (a->Loaded() != unload)) continue;
            // Colour is checked against the house when unloading; when loading, carOf() already
            // picks the car by the actor's colour.
            if (unload && a->ItemColor() != house->getComponent<HouseGame10Controller>()->ItemColor()) continue;
            drag(g.get(), unload ? house : carOf(a->ItemColor()));
            return true;
        }
        return false;
    }
    // Plays until `until` holds or the finish menu opens.
    void play(const std::function<bool()>& until, double limit = 200) {
        // `s` counts passes, not real game time: 200 / 0.25 gives at most 800 passes, and one with
        // a drag takes longer than 0.25 s. Running out of passes is not a failure here, so callers
        // assert the state they wanted.
        for (double s = 0; s < limit && !until() && !games_test::finishMenuShown(); s += 0.25)
            if (!move()) t.seconds(0.25);
    }
};

TEST_F(Game10FirstTest, RunsAtTwiceTheSpeedAndGoesBackToTheFirstGame) {
    EXPECT_FLOAT_EQ(Time::timeScale(), 2);
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME1");
    EXPECT_EQ(gm->TrainCars().size(), 4u);
    EXPECT_EQ(gm->ActiveCharacter().size(), 4u);
    EXPECT_EQ(gm->State(), TrainState::Character);
}

TEST_F(Game10FirstTest, AFriendOnlyBoardsTheCarOfItsColour) {
    GameObject* f = gm->ActiveCharacter()[0].get();
    auto* a = f->getComponent<Game10Actor>();
    Vec3 home = a->DefaultPos()->transform().position();
    drag(f, carOf(a->ItemColor(), false));
    EXPECT_FALSE(a->Loaded());
    EXPECT_NEAR(Vec3::distance(f->transform().position(), home), 0, 1e-3) << "jumped back";
    drag(f, carOf(a->ItemColor()));
    EXPECT_TRUE(a->Loaded());
}

TEST_F(Game10FirstTest, ALoadedCandyTakenAgainAndRefusedGoesBackToItsCar) {
    play([&] { return gm->State() == TrainState::Candy && !gm->CandyActive().empty(); });
    ASSERT_EQ(gm->State(), TrainState::Candy);
    t.seconds(2);
    GameObject* candy = gm->CandyActive()[0].get();
    auto* a = candy->getComponent<Game10Actor>();
    GameObject* car = carOf(a->ItemColor());
    drag(candy, car);
    ASSERT_TRUE(a->Loaded());
    // The candy is already loaded when it is refused, so its way back leads to the car and not to
    // its first place.
    drag(candy, carOf(a->ItemColor(), false));
    EXPECT_TRUE(a->CanvasGroup()->blocksRaycasts);
    EXPECT_NEAR(Vec3::distance(candy->transform().position(), car->transform().position()), 0, 1e-3)
        << "back in its car, not left where the finger let go";
}

TEST_F(Game10FirstTest, TheGiftPassWalksOnlyTheGiftsShownAndTheJourneyEndsAtZubbysHouse) {
    play([&] { return gm->State() == TrainState::GiftForZB && gm->GiftActive().size() == 1 && gm->StopHouse(); });
    ASSERT_EQ(gm->GiftActive().size(), 1u);
    // With one gift shown, the call must switch on that gift and leave the friends of the earlier
    // phase untouched.
    gm->SetRaycast(true);  // one gift out of four: only it is touched
    auto* gift = gm->GiftActive()[0]->getComponent<Game10Actor>();
    EXPECT_TRUE(gift->CanvasGroup()->blocksRaycasts) << "a gift at its house can be loaded";
    for (auto& f : gm->ActiveCharacter()) EXPECT_FALSE(f->getComponent<Game10Actor>()->CanvasGroup()->blocksRaycasts);

    LogCapture log;
    // The condition never holds, so play() ends at the finish menu or at its limit; the assert
    // below tells which.
    play([] { return false; });
    ASSERT_TRUE(games_test::finishMenuShown());
    EXPECT_EQ(gm->GiftActive().size(), 4u);
    EXPECT_FALSE(log.contains(LogLevel::Error, "Game10Manager"));
    EXPECT_TRUE(sounds.has("Hooray")) << "Zubby is delighted";
}

TEST(Game10Arrangement, TheSettingChoosesTheTemplateAndDefaultsToTheCompleteJourney) {
    testing_support::TestRuntime t{"game10-setting"};
    EXPECT_EQ(ChosenArrangement(), Arrangement::Complete);
    EXPECT_STREQ(TemplateFor(ChosenArrangement()), "Game10");
    EXPECT_STREQ(TemplateFor(Arrangement::First), "Game10 First");
    EXPECT_EQ(ParseArrangement("first"), Arrangement::First);
    // An unknown name gives no value instead of falling back to Complete.
    EXPECT_EQ(ParseArrangement("second"), std::nullopt);
    OverrideArrangement(Arrangement::First);
    EXPECT_EQ(ChosenArrangement(), Arrangement::First);
    OverrideArrangement(std::nullopt);
}

}  // namespace
