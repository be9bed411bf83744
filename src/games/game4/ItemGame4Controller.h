#pragma once
// An item of Game4: dragged by the finger's movement in canvas units; when the car does not take
// it, it plays the wrong sound and jumps back to its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::Gameplay::Game4 {

class ItemGame4Controller : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    bool _correctItem = false;
    engine::Ref<engine::GameObject> _defaultPos;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Canvas> _canvas;

    bool CorrectItem() const { return _correctItem; }
    void SetCorrectItem(bool v) { _correctItem = v; }
    engine::GameObject* DefaultPos() const { return _defaultPos.get(); }
    void SetDefaultPos(engine::GameObject* p) { _defaultPos = p; }

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

private:
    bool dragging_ = false;
};

}  // namespace Game::Scripts::Gameplay::Game4
