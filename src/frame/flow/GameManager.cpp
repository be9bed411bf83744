#include "src/frame/flow/GameManager.h"

#include "engine/core/Find.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/frame/flow/Singleton.h"
#include "src/parents/ParentsSettings.h"

namespace Game::Scripts::Manager::All {

using namespace engine;

namespace {
std::string g_nextGame = GameManager::GAME1;

// A delayed load owned by the persistent manager, so it outlives the scene that asked for it.
// Once the grown-ups' play time is up, the next game is the good-night screen instead.
void loadAfterDelay(const char* scene) {
    GameManager* gm = GameManager::Instance();
    std::string name = Parents::ParentsSettings::Get().PlayTimeUp() ? GameManager::GoodNightScene : scene;
    tween::sequence()
        ->appendInterval(GameManager::kSceneDelay)
        ->appendCallback([name] { Runtime::current().scenes().loadScene(name); })
        ->setOwner(gm);
}
}  // namespace

GameManager* GameManager::Instance() { return Singleton<GameManager>::Instance(); }

const std::string& GameManager::NextGame() { return g_nextGame; }
void GameManager::SetNextGame(std::string key) { g_nextGame = std::move(key); }

bool GameManager::IsGameKey(const std::string& key) {
    static const char* keys[] = {GAME1, GAME2, GAME3, GAME4, GAME5, GAME6, GAME7, GAME8, GAME9, GAME10};
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

void GameManager::onCreate() {
    if (!Singleton<GameManager>::Register(this)) return;
    Runtime::current().scenes().dontDestroyOnLoad(gameObject());
}

void GameManager::onDestroy() { Singleton<GameManager>::Forget(this); }

void GameManager::NextLevel() {
    GameManager* gm = Instance();
    if (!gm) {
        Log::warning("GameManager.NextLevel: no game manager");
        return;
    }
    gm->_gameLevel = g_nextGame;
    if (g_nextGame == HOME1) {
        Runtime::current().scenes().loadScene(MenuScene);
        return;
    }
    loadAfterDelay(GamePlayScene);
}

void GameManager::Replay() {
    if (!Instance()) {
        Log::warning("GameManager.Replay: no game manager");
        return;
    }
    loadAfterDelay(GamePlayScene);
}

void GameManager::Clear() { _mouseFx.Clear(); }

FX::ParticleFX* GameManager::MouseFx() {
    // Inactive objects too: the canvas is found even while it is hidden.
    GameObject* canvas = findWithTag("Canvas", true);
    if (!canvas) return nullptr;
    return GAMEPLAY::SpawnTouchSparkle(_mouseFx, canvas);
}

void GameManager::onUpdate() {
    if (!Input::getMouseButtonUp(0)) return;
    if (auto* s = GAMEPLAY::SpawnManager::Instance())
        s->MouseFx();
    else
        MouseFx();
}

}  // namespace Game::Scripts::Manager::All
