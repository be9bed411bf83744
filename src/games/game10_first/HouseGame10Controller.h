#pragma once
// A house on the strip: takes its friend home in the first pass and its candy in the second, while
// the train stands in front of it. Children: "CharacterPos", "GiftForZB", "GiftForZBPos".
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10 {

class HouseGame10Controller : public engine::Component, public engine::IDropHandler {
public:
    Game::Scripts::Manager::All::ItemColor _itemColor = Game::Scripts::Manager::All::ItemColor::Red;  // authored
    Game::Scripts::Manager::All::ItemColor ItemColor() const { return _itemColor; }
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game10
