#pragma once
// The car of Game4: takes a dropped item when it shows the bubble's picture, and carries the
// packed items in its backpack.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::Gameplay::Game4 {

class CarGame4Controller : public engine::Component, public engine::IDropHandler {
public:
    engine::Ref<engine::GameObject> _backPack;                 // authored
    std::vector<engine::Ref<engine::GameObject>> _endPosItem;  // authored: landing places, by count
    void onDrop(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game4
