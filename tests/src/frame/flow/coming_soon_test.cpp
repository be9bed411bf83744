/*
 * Plays through the flow for a level that cannot be spawned. It starts from the Menu scene, asks
 * for GAME4 with its template taken away, then taps the Play button of the note and expects GAME1
 * to run in its place. The waits leave time for the scene change and for the new game to appear.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;

namespace {

// A level whose game is not built (its template is missing from this runtime) says so and offers
// Play, which starts the first game.
TEST(ComingSoonTest, ALevelWithoutItsTemplateOffersPlayThatStartsTheFirstGame) {
    testing_support::TestRuntime t{"coming-soon"};
    ScriptedInput input{t.runtime};
    Registrations::runAll(t.runtime);
    // Has to come after runAll, which would otherwise define the template again, and before the
    // level is asked for.
    t.runtime.templates().forget("Game4");
    t.runtime.scenes().loadSceneNow("Menu");
    t.frames(1);
    GameManager::SetNextGame("GAME4");
    GameManager::NextLevel();
    t.seconds(2.5);
    ASSERT_EQ(GameManager::Instance()->GameLevel(), "GAME4");
    // The level name has already changed to GAME4, so an empty LevelManager is what shows that no
    // game came with it.
    EXPECT_EQ(findObject("Canvas/LevelManager", true)->childCount(), 0) << "no game spawned";
    GameObject* play = findObject("Canvas/ComingSoon/GAME1", true);
    ASSERT_NE(play, nullptr) << "the coming-soon note with its Play";
    input.tap(ScriptedInput::Target::of(play));
    t.seconds(1.5);
    EXPECT_EQ(GameManager::Instance()->GameLevel(), "GAME1");
    EXPECT_EQ(findObject("Canvas/ComingSoon", true), nullptr);
    EXPECT_EQ(findObject("Canvas/LevelManager", true)->childCount(), 1) << "Game1 is on";
}

}  // namespace
