#pragma once
// A gift a house puts out in the third pass, for the train to take to Zubby.
#include "src/games/game10_first/Game10Actor.h"

namespace Game::Scripts::Gameplay::Game10 {

class GiftForZBController : public Game10Actor {};

}  // namespace Game::Scripts::Gameplay::Game10
