#pragma once
// A dragged item that has a colour, which the drop targets of its colour take (Game9's gifts and
// Game10's actors).
#include "src/frame/types/GameEnums.h"
#include "src/games/common/DraggableItem.h"

namespace Game::Scripts::Common {

class DragItem : public DraggableItem<> {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _itemColor = Game::Scripts::Manager::All::ItemColor::Red;

    Game::Scripts::Manager::All::ItemColor ItemColor() const { return _itemColor; }
};

}  // namespace Game::Scripts::Common
