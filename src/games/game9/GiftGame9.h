#pragma once
// A gift of Game9, left on the path by the walker: dragged onto a child of its colour it is given;
// anywhere else it flies back to where it was left. It can be dragged as soon as it appears.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/GameEnums.h"

namespace Game::Scripts::Gameplay::Game9 {

class GiftGame9 : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    // Authored.
    Game::Scripts::Manager::All::ItemColor _itemColor = Game::Scripts::Manager::All::ItemColor::Red;
    // State.
    bool _correctItem = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _defaultPos;

    Game::Scripts::Manager::All::ItemColor ItemColor() const { return _itemColor; }
    bool CorrectItem() const { return _correctItem; }
    void SetCorrectItem(bool v) { _correctItem = v; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    engine::GameObject* DefaultPos() const { return _defaultPos.get(); }
    void SetDefaultPos(engine::GameObject* p) { _defaultPos = p; }

    void onCreate() override;
    void onEnable() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Game::Scripts::Gameplay::Game9
