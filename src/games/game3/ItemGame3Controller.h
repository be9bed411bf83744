#pragma once
// A toy of Game3. Dragged onto the character who wishes for it, the character takes it; anywhere
// else it hops back to its place. Every toy can be dragged at any time, the unwanted one too.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::Gameplay::Game3 {

class ItemGame3Controller : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    // Authored: the toy's picture shown in a thought bubble.
    std::shared_ptr<engine::Sprite> _imgB;
    // State.
    bool _correctItem = false;
    engine::Ref<engine::GameObject> _defaultPos;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    const std::shared_ptr<engine::Sprite>& ImgB() const { return _imgB; }
    bool CorrectItem() const { return _correctItem; }
    void SetCorrectItem(bool v) { _correctItem = v; }
    engine::GameObject* DefaultPos() const { return _defaultPos.get(); }
    void SetDefaultPos(engine::GameObject* p) { _defaultPos = p; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

private:
    bool dragging_ = false;
};

}  // namespace Game::Scripts::Gameplay::Game3
