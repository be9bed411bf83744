#pragma once
// Zubby's house door in Game10: in the finale it takes Zubby (the character of its colour); once he
// is in, the four gift silhouettes appear and the gifts aboard may be dragged onto them.
#include <vector>

#include "engine/core/Ref.h"
#include "src/games/game10/DoorGame10V2.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class ShadowGiftGame10V2;

class ZBHouseGame10V2 : public DoorGame10V2 {
public:
    // Authored (and the door's colour: Zubby's).
    std::vector<engine::Ref<ShadowGiftGame10V2>> _listShadowGift;
    std::vector<engine::Ref<engine::GameObject>> _listSpawnPos;  // not used

    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
