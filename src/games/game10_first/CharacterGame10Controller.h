#pragma once
// A friend riding the train of Game10's first arrangement home.
#include "src/games/game10_first/Game10Actor.h"

namespace Game::Scripts::Gameplay::Game10 {

class CharacterGame10Controller : public Game10Actor {
public:
    bool AfterDrag() const { return _afterDrag; }
};

}  // namespace Game::Scripts::Gameplay::Game10
