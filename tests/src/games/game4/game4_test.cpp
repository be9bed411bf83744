/*
 * Plays Game4 through scripted drags and checks the packing of a car, item by item. The fixture
 * holds a test back until a question is open; the test then finds an item by comparing its sprite
 * with the wanted one, drops it on the car and lets frames run. A right drop leads to the next
 * question, an emptied car to the next car, and the third car to the finish menu, so helpers wait
 * for QuestionReady before they pick.
 */
#include <gtest/gtest.h>

#include <set>

#include "../GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "src/frame/flow/GameManager.h"
#include "src/games/game4/Game4Manager.h"
#include "src/games/game4/ItemGame4Controller.h"

using namespace engine;
using namespace Game::Scripts::Gameplay::Game4;
using games_test::runUntil;

namespace {

class Game4Test : public games_test::GameFixture<Game4Manager> {
protected:
    Game4Test() : GameFixture("game4", "GAME4", 5) {}
    void Ready() override {
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->QuestionReady(); }, 10));
    }
    // The sprite match is compared with the flag, so true finds the asked item and false the first
    // one that is not asked for. Null means that no active item fits.
    GameObject* item(bool wanted) {
        for (auto& g : gm->ActiveItem())
            if ((g->getComponent<Image>()->sprite() == gm->WantedSprite()) == wanted) return g.get();
        return nullptr;
    }
    void dragToCar(GameObject* what) {
        // The drag is spread over 12 frames, and the 16 that follow cover it and leave four for
        // the drop to be handled.
        input.drag({ScriptedInput::Target::of(what), ScriptedInput::Target::of(gm->Car())}, 12);
        t.frames(16);
    }
    // Packs the asked item until the current car has none left.
    void packCar() {
        while (!gm->ActiveItem().empty()) {
            ASSERT_TRUE(runUntil(
                t, [&] { return gm->QuestionReady(); }, 5));
            dragToCar(item(true));
            t.seconds(0.6);
        }
    }
};

TEST_F(Game4Test, SetsTheChainKeyAndTracksTheLevelStart) {
    EXPECT_EQ(Game::Scripts::Manager::All::GameManager::NextGame(), "GAME5");
    EXPECT_EQ(gm->ActiveItem().size(), 5u);
    EXPECT_EQ(gm->Car()->transform().localScale().x, 1) << "the first car comes from the left";
}

TEST_F(Game4Test, AnItemThatIsNotAskedForSoundsWrongAndJumpsBackInOneSecond) {
    GameObject* other = item(false);
    ASSERT_NE(other, nullptr);
    Vec3 home = other->getComponent<ItemGame4Controller>()->DefaultPos()->transform().position();
    sounds.clear();
    dragToCar(other);
    EXPECT_TRUE(sounds.has("WrongItem"));
    EXPECT_FALSE(sounds.has("True"));
    t.seconds(0.5);
    // The two checks bracket the return: half a second on the item is still more than 0.01 away,
    // and 0.6 s later it must be home.
    EXPECT_GT(Vec3::distance(other->transform().position(), home), 0.01f) << "still on its way";
    t.seconds(0.6);
    EXPECT_NEAR(Vec3::distance(other->transform().position(), home), 0, 1e-3);
    EXPECT_EQ(gm->ActiveItem().size(), 5u);
}

TEST_F(Game4Test, PackedItemsAreNeverAskedForAndCarsAlternateSides) {
    // Kept across both cars, so the second car is also checked against what the first one took.
    std::set<GameObject*> packed;
    for (int car = 0; car < 2; ++car) {
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->QuestionReady(); }, 12));
        EXPECT_EQ(gm->Car()->transform().localScale().x, car == 0 ? 1 : -1) << "car " << car;
        for (auto& g : gm->ActiveItem()) EXPECT_EQ(packed.count(g.get()), 0u) << "every car takes new items";
        while (!gm->ActiveItem().empty()) {
            ASSERT_TRUE(runUntil(
                t, [&] { return gm->QuestionReady(); }, 5));
            for (GameObject* p : packed)
                EXPECT_NE(p->getComponent<Image>()->sprite(), gm->WantedSprite()) << "asks for a packed item";
            GameObject* wanted = item(true);
            sounds.clear();
            dragToCar(wanted);
            EXPECT_TRUE(sounds.has("True"));
            packed.insert(wanted);
            t.seconds(0.6);
        }
        // The active list is empty here, yet CountItem still gives the full load of five.
        EXPECT_EQ(gm->CountItem(), 5);
    }
}

TEST_F(Game4Test, TheLastCarOpensTheFinishMenu) {
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    ASSERT_EQ(score->MaxScore(), 3);
    for (int car = 0; car < 3; ++car) {
        ASSERT_TRUE(runUntil(
            t, [&] { return gm->QuestionReady(); }, 12));
        packCar();
        // The score rises once per packed car, not per item: 1, 2, 3, which is MaxScore after the
        // third.
        ASSERT_TRUE(runUntil(
            t, [&] { return score->Score() == car + 1; }, 10));
    }
    EXPECT_TRUE(runUntil(t, games_test::finishMenuShown, 2));
    EXPECT_EQ(gm->ItemsLeft(), 3);
}

}  // namespace
