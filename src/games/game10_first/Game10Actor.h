#pragma once
// What the three dragged actors of Game10's first arrangement share (friends, candies, gifts): a
// colour, a home position, the parent they are dragged in, and a drag by the finger's movement in
// canvas units. A refused actor blocks hits again and jumps home in 0.5 s; no sound is played.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/frame/types/GameEnums.h"
#include "src/games/common/DragItem.h"

namespace Game::Scripts::Gameplay::Game10 {

class Game10Actor : public Game::Scripts::Common::DragItem {
public:
    engine::Ref<engine::GameObject> _parentDrop, _oldParent;
    engine::Ref<engine::Canvas> _canvas;

    engine::GameObject* ParentDrop() const { return _parentDrop.get(); }
    void SetParentDrop(engine::GameObject* g) { _parentDrop = g; }
    engine::GameObject* OldParent() const { return _oldParent.get(); }
    void SetOldParent(engine::GameObject* g) { _oldParent = g; }
    // On the train now (taken by a car and not yet delivered).
    bool Loaded() const { return _loaded; }
    void SetLoaded(bool v) { _loaded = v; }
    void SetRaycast(bool on) {
        if (_canvasGroup) _canvasGroup->blocksRaycasts = on;
    }
    bool Dragging() const { return _dragging; }

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

protected:
    // A candy blocks hits again before it looks at its flag; friends and gifts only when refused.
    virtual bool BlockBeforeCheck() const { return false; }
    bool _afterDrag = false;

private:
    bool _loaded = false;
};

}  // namespace Game::Scripts::Gameplay::Game10
