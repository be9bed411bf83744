#pragma once
// A friend's house door in Game10: while friends are taken home it takes the friend of its colour,
// who runs to the silhouette at the door and goes in. In the candy phase the friend stands in the
// door, so a candy dropped there goes to the house's candy silhouette.
#include "src/games/game10/DoorGame10V2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class HouseGame10v2 : public DoorGame10V2 {
public:
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
