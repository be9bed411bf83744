#pragma once
// What Game10's three dragged actors share (friends and Zubby, candies, gifts): a colour, the
// accepted flag a drop target sets, the place a refused actor returns to, and the drag steps. A
// drop that no target of the actor's colour and phase takes is refused by the end of the drag,
// each kind in its own way (Refuse).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/GameEnums.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class ActorGame10V2 : public engine::Component,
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
    // Raycast blocking: a blocking actor can be dragged.
    void SetRaycast(bool status);
    bool Raycast() const { return _canvasGroup && _canvasGroup->blocksRaycasts; }
    // First among its siblings, and its parent's back wall ("PhiaSau") behind it.
    void ToTheBack();

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

protected:
    // The end of a drag that no target took (CorrectItem still clear).
    virtual void Refuse() = 0;

private:
    bool dragging_ = false;
};

}  // namespace Game::Scripts::Gameplay::Game10V2
