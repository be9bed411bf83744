#pragma once
// A candy of Game10: loaded at the candy shop into the car of its colour, delivered onto the candy
// silhouette of the house of its colour. Refused, it flashes red and hops back.
#include "src/games/game10/ActorGame10V2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class CandyGame10V2 : public ActorGame10V2 {
public:
    void FailItem();

protected:
    void Refuse() override;
};

// The same red flash and hop back for candies and gifts.
void FlashAndReturn(ActorGame10V2& actor);

}  // namespace Game::Scripts::Gameplay::Game10V2
