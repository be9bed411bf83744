#pragma once
// The candy silhouette at a friend's house ("ShadowCandy"): in the candy phase it takes the candy of
// the house's colour from the train.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class CandyShadowGame10V2 : public engine::Component, public engine::IDropHandler {
public:
    Game::Scripts::Manager::All::ItemColor _houseColor = Game::Scripts::Manager::All::ItemColor::Red;
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
