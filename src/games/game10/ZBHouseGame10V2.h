#pragma once
// Zubby's house door in Game10: in the finale it takes Zubby (the character of its colour); once he
// is in, the four gift silhouettes appear and the gifts aboard may be dragged onto them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class ShadowGiftGame10V2;

class ZBHouseGame10V2 : public engine::Component, public engine::IDropHandler {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _houseColor = Game::Scripts::Manager::All::ItemColor::Orange;
    std::vector<engine::Ref<ShadowGiftGame10V2>> _listShadowGift;
    std::vector<engine::Ref<engine::GameObject>> _listSpawnPos;  // not used
    // Found on creation.
    engine::Ref<engine::GameObject> _shadow, _endPos;

    void onCreate() override;
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
