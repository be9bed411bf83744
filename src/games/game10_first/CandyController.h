#pragma once
// A candy loaded at the start of the second pass and delivered to the house of its colour.
#include "src/games/game10_first/Game10Actor.h"

namespace Game::Scripts::Gameplay::Game10 {

class CandyController : public Game10Actor {
protected:
    bool BlockBeforeCheck() const override { return true; }
};

}  // namespace Game::Scripts::Gameplay::Game10
