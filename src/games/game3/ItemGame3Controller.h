#pragma once
// A toy of Game3. Dragged onto the character who wishes for it, the character takes it; anywhere
// else it hops back to its place. Every toy can be dragged at any time, the unwanted one too.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/games/common/DraggableItem.h"

namespace Game::Scripts::Gameplay::Game3 {

class ItemGame3Controller : public Game::Scripts::Common::DraggableItem<> {
public:
    // Authored: the toy's picture shown in a thought bubble.
    std::shared_ptr<engine::Sprite> _imgB;
    // State.

    const std::shared_ptr<engine::Sprite>& ImgB() const { return _imgB; }

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game3
