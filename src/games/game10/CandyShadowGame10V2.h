#pragma once
// The candy silhouette at a friend's house ("ShadowCandy"): in the candy phase it takes the candy of
// the house's colour from the train, dropped on it or on the house's door (where the friend stands).
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class CandyGame10V2;

class CandyShadowGame10V2 : public engine::Component, public engine::IDropHandler {
public:
    Game::Scripts::Manager::All::ItemColor _houseColor = Game::Scripts::Manager::All::ItemColor::Red;
    float _shownScale = 0.3f;  // its size while it waits, and the delivered candy's

    void onDrop(engine::PointerEventData& data) override;
    // Takes `candy` when it is the house's and the candies are being delivered.
    bool TakeCandy(CandyGame10V2* candy);
};

}  // namespace Game::Scripts::Gameplay::Game10V2
