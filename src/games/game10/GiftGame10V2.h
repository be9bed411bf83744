#pragma once
// A gift box of Game10: put out by each friend's house in the gift phase and loaded into the car of
// its colour, then placed on its silhouette at Zubby's house. Refused, it flashes red and hops back.
#include "src/games/game10/ActorGame10V2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class GiftGame10V2 : public ActorGame10V2 {
public:
    void FailItem();

protected:
    void Refuse() override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
