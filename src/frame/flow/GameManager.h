#pragma once
// The persistent game-flow host: the level keys, the current and next level, the scene changes
// between the menu and the gameplay scene, and the touch sparkle on every pointer release.
#include <string>

#include "engine/core/Component.h"
#include "src/frame/effects/FxPool.h"

namespace Game::Scripts::Manager::All {

class GameManager : public engine::Component {
public:
    static constexpr const char* GAME1 = "GAME1";
    static constexpr const char* GAME2 = "GAME2";
    static constexpr const char* GAME3 = "GAME3";
    static constexpr const char* GAME4 = "GAME4";
    static constexpr const char* GAME5 = "GAME5";
    static constexpr const char* GAME6 = "GAME6";
    static constexpr const char* GAME7 = "GAME7";
    static constexpr const char* GAME8 = "GAME8";
    static constexpr const char* GAME9 = "GAME9";
    static constexpr const char* GAME10 = "GAME10";
    static constexpr const char* HOME1 = "HOME1";
    static constexpr const char* HOME2 = "HOME2";
    static constexpr const char* Question = "Question";
    static constexpr const char* MenuScene = "Menu";
    static constexpr const char* GamePlayScene = "GamePlay";
    static constexpr const char* GoodNightScene = "GoodNight";  // when the play-time limit is up
    static constexpr float kSceneDelay = 0.3f;

    std::string _gameLevel = HOME1;
    GAMEPLAY::FxPool _mouseFx;  // touch sparkles while no gameplay spawner exists

    static GameManager* Instance();

    const std::string& GameLevel() const { return _gameLevel; }
    void SetGameLevel(std::string key) { _gameLevel = std::move(key); }
    // Shared by every instance, for the whole process.
    static const std::string& NextGame();
    static void SetNextGame(std::string key);
    // "GAME1".."GAME10"
    static bool IsGameKey(const std::string& key);

    static void NextLevel();
    static void Replay();
    void Clear();
    FX::ParticleFX* MouseFx();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
};

}  // namespace Game::Scripts::Manager::All
