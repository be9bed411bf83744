#pragma once
// A toy of Game8: dragged onto the box whose bubble shows its picture, it goes in; dropped anywhere
// else it flashes red and hops back to its place. It can be dragged while it still pops up.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/games/common/DraggableItem.h"

namespace Game::Scripts::Gameplay::Game8 {

class ItemGame8Controller : public Game::Scripts::Common::DraggableItem<> {
public:
    // Authored.
    engine::Ref<engine::GameObject> _itemDrag;       // drawn above the boxes while dragged
    std::shared_ptr<engine::Sprite> _questionImage;  // what a box shows to ask for this toy
    // State.

    const std::shared_ptr<engine::Sprite>& QuestionImage() const { return _questionImage; }

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game8
