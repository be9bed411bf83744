/*
 * Hands creation, lookup and destruction to Singleton<ScoreManager>, which keeps one registered
 * instance and drops it when that instance is destroyed.
 */
#include "src/frame/flow/ScoreManager.h"

#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

ScoreManager* ScoreManager::Instance() { return Singleton<ScoreManager>::Instance(); }
void ScoreManager::onCreate() { Singleton<ScoreManager>::Register(this); }
void ScoreManager::onDestroy() { Singleton<ScoreManager>::Forget(this); }

}  // namespace Game::Scripts::Manager::GAMEPLAY
