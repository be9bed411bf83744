#pragma once
// What every dragged item of the mini-games carries in the drag-and-drop convention: the flag a
// drop target sets when it takes the item, the canvas group whose hit blocking the drag switches,
// the place a refused item returns to (a marker object; Game7 keeps a position), and whether this
// item's own drag was accepted, so the drag of a begin that was refused moves nothing. The drag
// steps themselves are each item's: it overrides the three drag handlers.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::Common {

template <class Home = engine::Ref<engine::GameObject>>
class DraggableItem : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
    static constexpr bool kMarker = std::is_same_v<Home, engine::Ref<engine::GameObject>>;

public:
    using HomeValue = std::conditional_t<kMarker, engine::GameObject*, Home>;

    bool _correctItem = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    Home _defaultPos{};

    bool CorrectItem() const { return _correctItem; }
    void SetCorrectItem(bool v) { _correctItem = v; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    HomeValue DefaultPos() const {
        if constexpr (kMarker)
            return _defaultPos.get();
        else
            return _defaultPos;
    }
    void SetDefaultPos(HomeValue p) { _defaultPos = p; }

protected:
    bool _dragging = false;  // this item's own drag was accepted

    // The item's own canvas group, added when the template has none.
    void TakeCanvasGroup() {
        _canvasGroup = gameObject()->template getComponent<engine::CanvasGroup>();
        if (!_canvasGroup) _canvasGroup = gameObject()->template addComponent<engine::CanvasGroup>();
    }
};

}  // namespace Game::Scripts::Common
