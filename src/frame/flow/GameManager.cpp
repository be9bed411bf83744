#include "src/frame/flow/GameManager.h"

#include "engine/core/Find.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "src/frame/effects/SpawnManager.h"
#include "src/frame/flow/QuitConfirm.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/GameTable.h"
#include "src/parents/ParentsSettings.h"

namespace Game::Scripts::Manager::All {

using namespace engine;

namespace {
LevelKey g_nextGame = GameManager::GAME1;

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

const LevelKey& GameManager::NextGame() { return g_nextGame; }
void GameManager::SetNextGame(LevelKey key) { g_nextGame = key; }

bool GameManager::IsGameKey(const LevelKey& key) { return GameTable::Find(key) != nullptr; }

void GameManager::OnRegistered() { Runtime::current().scenes().dontDestroyOnLoad(gameObject()); }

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

bool GameManager::GoodNightIfPlayTimeUp() {
    if (!Parents::ParentsSettings::Get().PlayTimeUp()) return false;
    Log::info("Play time is up: good night");
    Runtime::current().scenes().loadScene(GoodNightScene);
    return true;
}

void GameManager::Clear() { _mouseFx.Clear(); }

FX::ParticleFX* GameManager::MouseFx() {
    // Inactive objects too: the canvas is found even while it is hidden.
    GameObject* canvas = findWithTag("Canvas", true);
    if (!canvas) return nullptr;
    return GAMEPLAY::SpawnTouchSparkle(_mouseFx, canvas);
}

void GameManager::onApplicationPause(bool paused) {
    if (paused && Instance() == this) Parents::ParentsSettings::Get().SavePlayTime();
}

void GameManager::onApplicationQuit() {
    if (Instance() == this) Parents::ParentsSettings::Get().SavePlayTime();
}

void GameManager::onUpdate() {
    if (Instance() == this) Parents::ParentsSettings::Get().TickPlayTime(Time::unscaledDeltaTime());
    if (Instance() == this && Input::getKeyDown(Key::Escape)) QuitConfirm::OnEscape();
    if (!Input::getMouseButtonUp(0)) return;
    // A sparkle runs on game time: made while the game waits (the parental gate, the parents'
    // panel, the game-select panel) it would stand still on the screen until play goes on.
    if (Time::timeScale() <= 0) return;
    if (auto* s = GAMEPLAY::SpawnManager::Instance())
        s->MouseFx();
    else
        MouseFx();
}

}  // namespace Game::Scripts::Manager::All
