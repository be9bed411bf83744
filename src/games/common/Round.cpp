/*
 * Closes a mini-game's round in one shared place, with the caller's `ended` flag as the latch that
 * keeps the finish from running twice.
 */
#include "src/games/common/Round.h"

#include "engine/core/Log.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "src/interaction/TutorialManager.h"

namespace Game::Scripts::Common {

namespace {
// The flag is set before the managers are called, so a ScoreTurn call made from inside them
// returns false at once.
void Finish(bool& ended) {
    ended = true;
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
    if (auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance()) lm->FinishGame();
}
}  // namespace

bool ScoreTurn(bool& ended) {
    if (ended) return false;
    // Without a ScoreManager there is no maximum to reach, so the first turn ends the round.
    auto* score = Game::Scripts::Manager::GAMEPLAY::ScoreManager::Instance();
    if (score) score->AddScore();
    if (score && score->Score() < score->MaxScore()) return true;
    Finish(ended);
    return false;
}

void EndRoundEarly(const std::string& who, const std::string& why, bool& ended) {
    engine::Log::error(who + ": " + why + "; the round ends");
    if (!ended) Finish(ended);
}

}  // namespace Game::Scripts::Common
