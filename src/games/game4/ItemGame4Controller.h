#pragma once
// An item of Game4: dragged by the finger's movement in canvas units; when the car does not take
// it, it plays the wrong sound and jumps back to its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/games/common/DraggableItem.h"

namespace Game::Scripts::Gameplay::Game4 {

class ItemGame4Controller : public Game::Scripts::Common::DraggableItem<> {
public:
    engine::Ref<engine::Canvas> _canvas;

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game4
