#pragma once
// What Game10's three dragged actors share (friends and Zubby, candies, gifts): a colour, the
// accepted flag a drop target sets, the place a refused actor returns to, and the drag steps. A
// drop that no target of the actor's colour and phase takes is refused by the end of the drag,
// each kind in its own way (Refuse).
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "src/games/common/DragItem.h"

namespace Game::Scripts::Gameplay::Game10V2 {

class ActorGame10V2 : public Game::Scripts::Common::DragItem {
public:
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
};

}  // namespace Game::Scripts::Gameplay::Game10V2
