#pragma once
// Counts a mini-game's finished turns against the number it needs.
#include <cstdint>

#include "engine/core/Component.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class ScoreManager : public Game::SceneSingleton<ScoreManager> {
public:
    int32_t _score = 0;
    int32_t _maxScore = 0;  // authored: turns the mini-game needs

    int32_t Score() const { return _score; }
    void SetScore(int32_t s) { _score = s; }
    int32_t MaxScore() const { return _maxScore; }
    void SetMaxScore(int32_t s) { _maxScore = s; }
    void AddScore() { ++_score; }
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
