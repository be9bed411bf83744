#pragma once
// The state a dragged item of colour carries in the drag-and-drop convention: its colour, the flag a
// drop target sets when it takes the item, the canvas group whose hit blocking the drag switches,
// and the place a refused item returns to. Mixed into the item components.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/types/GameEnums.h"

namespace Game::Scripts::Common {

class DragItem {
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

protected:
    // The item's own canvas group, added when the template has none.
    void TakeCanvasGroup(engine::GameObject* self) {
        _canvasGroup = self->getComponent<engine::CanvasGroup>();
        if (!_canvasGroup) _canvasGroup = self->addComponent<engine::CanvasGroup>();
    }
};

}  // namespace Game::Scripts::Common
