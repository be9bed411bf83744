#pragma once
// A friend waiting for the bus in Game2: dragged onto the bus of its colour, it boards; anywhere
// else it hops back to its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/common/DraggableItem.h"

namespace Game::Scripts::Gameplay::Game2 {

class CharacterGame2Controller : public Game::Scripts::Common::DraggableItem<> {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _characterColor = Game::Scripts::Manager::All::ItemColor::Red;
    Game::Scripts::Manager::All::Gender _gender = Game::Scripts::Manager::All::Gender::Girl;
    // State.

    Game::Scripts::Manager::All::ItemColor CharacterColor() const { return _characterColor; }
    Game::Scripts::Manager::All::Gender Gender() const { return _gender; }

    void onCreate() override;
    void onEnable() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game2
