#pragma once
// A gift silhouette at Zubby's house: in the finale it takes the gift of its colour from the train.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class ShadowGiftGame10V2 : public engine::Component, public engine::IDropHandler {
public:
    Game::Scripts::Manager::All::ItemColor _houseColor = Game::Scripts::Manager::All::ItemColor::Red;
    float _shownScale = 0.3f;  // the placed gift's size
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
