#pragma once
// A car of the train: takes a friend, candy or gift of its colour, by the journey's state.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10 {

class TrainGame10Controller : public engine::Component, public engine::IDropHandler {
public:
    Game::Scripts::Manager::All::ItemColor _itemColor = Game::Scripts::Manager::All::ItemColor::Red;  // authored
    Game::Scripts::Manager::All::ItemColor ItemColor() const { return _itemColor; }
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game10
