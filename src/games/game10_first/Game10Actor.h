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

namespace Game::Scripts::Gameplay::Game10 {

class Game10Actor : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    Game::Scripts::Manager::All::ItemColor _itemColor = Game::Scripts::Manager::All::ItemColor::Red;  // authored
    engine::Ref<engine::GameObject> _parentDrop, _oldParent, _defaultPos;
    bool _correctItem = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Canvas> _canvas;

    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    engine::GameObject* DefaultPos() const { return _defaultPos.get(); }
    void SetDefaultPos(engine::GameObject* g) { _defaultPos = g; }
    bool CorrectItem() const { return _correctItem; }
    void SetCorrectItem(bool v) { _correctItem = v; }
    engine::GameObject* ParentDrop() const { return _parentDrop.get(); }
    void SetParentDrop(engine::GameObject* g) { _parentDrop = g; }
    Game::Scripts::Manager::All::ItemColor ItemColor() const { return _itemColor; }
    engine::GameObject* OldParent() const { return _oldParent.get(); }
    void SetOldParent(engine::GameObject* g) { _oldParent = g; }
    // On the train now (taken by a car and not yet delivered).
    bool Loaded() const { return _loaded; }
    void SetLoaded(bool v) { _loaded = v; }
    void SetRaycast(bool on) {
        if (_canvasGroup) _canvasGroup->blocksRaycasts = on;
    }
    bool Dragging() const { return dragging_; }

    void onCreate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

protected:
    // A candy blocks hits again before it looks at its flag; friends and gifts only when refused.
    virtual bool BlockBeforeCheck() const { return false; }
    bool _afterDrag = false;

private:
    bool dragging_ = false;
    bool _loaded = false;
};

}  // namespace Game::Scripts::Gameplay::Game10
