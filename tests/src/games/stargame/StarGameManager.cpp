/*
 * Counts each tap on an active star as a turn; at the maximum score it hides the star before
 * calling the finish, so a further tap meets an inactive star and is ignored.
 */
#include "StarGameManager.h"

#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/games/common/LevelStart.h"

namespace stargame {

using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Manager::GAMEPLAY::ScoreManager;

void StarGameManager::onStart() { Game::Scripts::Common::StartLevel(11, false); }

void StarGameManager::Tap() {
    ScoreManager* score = ScoreManager::Instance();
    if (!score || !Star() || !Star()->activeSelf()) return;
    score->AddScore();
    if (score->Score() < score->MaxScore()) return;
    Star()->setActive(false);
    if (LevelManager* level = LevelManager::Instance()) level->FinishGame();
}

}  // namespace stargame
