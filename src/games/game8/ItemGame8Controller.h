#pragma once
// A toy of Game8: dragged onto the box whose bubble shows its picture, it goes in; dropped anywhere
// else it flashes red and hops back to its place. It can be dragged while it still pops up.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::Gameplay::Game8 {

class ItemGame8Controller : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    // Authored.
    engine::Ref<engine::GameObject> _itemDrag;       // drawn above the boxes while dragged
    std::shared_ptr<engine::Sprite> _questionImage;  // what a box shows to ask for this toy
    // State.
    bool _correctItem = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _defaultPos;

    const std::shared_ptr<engine::Sprite>& QuestionImage() const { return _questionImage; }
    bool CorrectItem() const { return _correctItem; }
    void SetCorrectItem(bool v) { _correctItem = v; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    engine::GameObject* DefaultPos() const { return _defaultPos.get(); }
    void SetDefaultPos(engine::GameObject* p) { _defaultPos = p; }

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game8
