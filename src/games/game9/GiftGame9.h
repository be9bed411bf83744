#pragma once
// A gift of Game9, left on the path by the walker: dragged onto a child of its colour it is given;
// anywhere else it flies back to where it was left. It can be dragged as soon as it appears.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "src/games/common/DragItem.h"

namespace Game::Scripts::Gameplay::Game9 {

class GiftGame9 : public Game::Scripts::Common::DragItem {
public:
    void onCreate() override;
    void onEnable() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game9
