#pragma once
// A scenery panel's place in Game10's journey: the road is 0, the friends' houses 1 to 4 (drawn per
// game), the candy shop 5.
#include "engine/core/Component.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class BackgroundHouseGame10V2 : public engine::Component {
public:
    int _houseId = 0;
    int HouseId() const { return _houseId; }
    void SetUp(int id) { _houseId = id; }
};

}  // namespace Game::Scripts::Gameplay::Game10V2
