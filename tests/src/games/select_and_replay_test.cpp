// Games 3, 5 and 7 from the game-select panel, and again from their finish menu's Replay.
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/ads/AdNetwork.h"
#include "src/games/game3/Game3Manager.h"
#include "src/games/game5/Game5Manager.h"
#include "src/games/game7/Game7Manager.h"

using namespace engine;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::GAMEPLAY::ScoreManager;

namespace {

// A level to open and a probe that tells whether its manager exists. The probe is a plain function
// pointer, so the lambdas in the table must not capture anything.
struct Case {
    Game::Scripts::Manager::All::LevelKey level;
    bool (*running)();
};

const Case kCases[] = {
    {"GAME3", [] { return Game::Scripts::Gameplay::Game3::Game3Manager::Instance() != nullptr; }},
    {"GAME5", [] { return Game::Scripts::Gameplay::Game5::Game5Manager::Instance() != nullptr; }},
    {"GAME7", [] { return Game::Scripts::Gameplay::Game7::Game7Manager::Instance() != nullptr; }},
};

TEST(SelectAndReplay, EachGameStartsFromItsTileAndAgainFromReplay) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        // Each case builds its own runtime, so no score or level carries over. The log is declared
        // first and therefore outlives the runtime.
        games_test::SoundLog sounds;
        testing_support::TestRuntime t{"select-replay"};
        engine::ads::AdNetwork::get().applyMode("stall");  // adverts would cover the finish menu
        ScriptedInput input;
        games_test::openLevel(t, sounds, "GAME1");
        // The frames after the tap let the press and release be handled before the next step
        // looks.
        auto tap = [&](const std::string& path) {
            GameObject* g = findObject(path, true);
            ASSERT_NE(g, nullptr) << path;
            input.tap(ScriptedInput::Target::of(g));
            t.frames(3);
        };
        t.seconds(2.1);  // the cover has faded: the panel opens
        tap("Canvas/BtnGame/Menu");
        // The open panel stops game time. Choosing a tile has to set the scale back to 1, or the
        // new game would stand still.
        ASSERT_EQ(Time::timeScale(), 0);
        tap("Canvas/SelectGame/" + c.level.str());
        t.frames(2);
        EXPECT_EQ(GameManager::Instance()->GameLevel(), c.level);
        EXPECT_TRUE(c.running());
        EXPECT_EQ(Time::timeScale(), 1);

        // Raises the score from zero so that the zero expected after Replay proves a reset. The
        // finish is then called directly, since playing the rounds is not the point here.
        ScoreManager::Instance()->AddScore();
        LevelManager::Instance()->FinishGame();
        t.frames(2);
        ASSERT_TRUE(games_test::finishMenuShown());
        tap("Canvas/MenuFinish/Replay");
        t.seconds(0.5);
        EXPECT_EQ(GameManager::Instance()->GameLevel(), c.level);
        EXPECT_TRUE(c.running()) << "the same game again";
        EXPECT_EQ(ScoreManager::Instance()->Score(), 0);
        EXPECT_FALSE(games_test::finishMenuShown());
    }
}

}  // namespace
