#pragma once
// An item riding on a Game6 strip: it follows its slot every frame. Dragged, it leaves the strip
// for the drag layer and stops its own strip; a character that is not waiting for it leaves it to
// jump back to its slot (wrong sound), and the strip scrolls on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "src/games/common/DraggableItem.h"
#include "src/interaction/HorizontalScrollInfinity.h"

namespace Game::Scripts::Gameplay::Game6 {

class ItemGame6Controller : public Game::Scripts::Common::DraggableItem<> {
public:
    engine::Ref<engine::GameObject> _followItem;  // its slot
    engine::Ref<JRB::ActionLib::HorizontalScrollInfinity> _scroll;
    engine::Ref<engine::GameObject> _itemDrag;  // authored: the layer that holds a dragged item
    bool _isDrag = false, _afterDrag = false;
    engine::Ref<engine::Canvas> _canvas;

    engine::GameObject* FollowItem() const { return _followItem.get(); }
    void SetFollowItem(engine::GameObject* g) { _followItem = g; }
    JRB::ActionLib::HorizontalScrollInfinity* Scroll() const { return _scroll.get(); }
    void SetScroll(JRB::ActionLib::HorizontalScrollInfinity* s) { _scroll = s; }
    bool IsDrag() const { return _isDrag; }
    bool AfterDrag() const { return _afterDrag; }

    void onCreate() override;
    void onLateUpdate() override;
    void onBeginDrag(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

private:
    bool _jumpingHome = false;
    engine::Vec3 _jumpSlotStart;
};

}  // namespace Game::Scripts::Gameplay::Game6
