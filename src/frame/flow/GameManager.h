#pragma once
// The persistent game-flow host: the level keys, the current and next level, the scene changes
// between the menu and the gameplay scene, and the touch sparkle on every pointer release. Which
// keys name games and where the chain goes are the game table's (src/games/GameTable.h).
#include <string>

#include "engine/core/Component.h"
#include "src/frame/effects/FxPool.h"
#include "src/frame/flow/Singleton.h"
#include "src/games/LevelKey.h"

namespace Game::Scripts::Manager::All {

class GameManager : public Game::SceneSingleton<GameManager> {
public:
    static constexpr LevelKey GAME1{"GAME1"};
    static constexpr LevelKey GAME2{"GAME2"};
    static constexpr LevelKey GAME3{"GAME3"};
    static constexpr LevelKey GAME4{"GAME4"};
    static constexpr LevelKey GAME5{"GAME5"};
    static constexpr LevelKey GAME6{"GAME6"};
    static constexpr LevelKey GAME7{"GAME7"};
    static constexpr LevelKey GAME8{"GAME8"};
    static constexpr LevelKey GAME9{"GAME9"};
    static constexpr LevelKey GAME10{"GAME10"};
    static constexpr LevelKey HOME1{"HOME1"};
    static constexpr LevelKey HOME2{"HOME2"};
    static constexpr const char* Question = "Question";
    static constexpr const char* MenuScene = "Menu";
    static constexpr const char* GamePlayScene = "GamePlay";
    static constexpr const char* GoodNightScene = "GoodNight";  // when the play-time limit is up
    static constexpr float kSceneDelay = 0.3f;

    LevelKey _gameLevel = HOME1;
    GAMEPLAY::FxPool _mouseFx;  // touch sparkles while no gameplay spawner exists

    const LevelKey& GameLevel() const { return _gameLevel; }
    void SetGameLevel(LevelKey key) { _gameLevel = key; }
    // Shared by every instance, for the whole process.
    static const LevelKey& NextGame();
    static void SetNextGame(LevelKey key);
    // A key with a row in the game table.
    static bool IsGameKey(const LevelKey& key);

    // Once the grown-ups' play time is up: loads the good-night screen and answers true.
    static bool GoodNightIfPlayTimeUp();
    static void NextLevel();
    static void Replay();
    void Clear();
    FX::ParticleFX* MouseFx();

    void OnRegistered() override;
    void onUpdate() override;  // also counts the day's play time, and Esc asks before quitting
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
};

}  // namespace Game::Scripts::Manager::All
