#pragma once
// A slot of a ScrollInfinityBase list. Pointer down stops the list; the first movement beyond
// deltaDetectDir (0.5 world units) decides: across the list pulls the slot out (when it may be
// pulled out), along it scrolls the list with the finger. A scroll that then strays more than
// deltaBreak (2) across the list breaks off until the next press. A pulled-out slot follows the
// finger and on release goes back to its child index and position; the list moves on by itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "src/interaction/PressDragUpListeners.h"

namespace JRB::ActionLib {

class ScrollInfinityBase;

class ScrollItemBase : public engine::Component {
public:
    static constexpr float deltaDetectDir = 0.5f;
    static constexpr float deltaBreak = 2.0f;

    engine::Ref<engine::EventTrigger> eventTrigger;  // authored (found on the slot when not set)
    bool canBePulledOut = true;
    int order = 0;
    engine::Ref<ScrollInfinityBase> scrollInfinity;
    int lastSibling = 0;
    engine::Vec3 firstPos, firstTouchPos, lastTouchPos, deltaVt;
    bool isInit = false;
    bool isVertical = false;

    engine::EventTrigger* EventTrigger() const { return eventTrigger.get(); }
    engine::RectTransform* RectTrans() const;
    int Order() const { return order; }

    void Init(int order, ScrollInfinityBase* scrollInfinity);
    virtual void Setup(int order) { (void)order; }
    virtual void OnStartDragOut() {}
    virtual void OnDragOut() {}

    void Callback_OnPointerDown(engine::PointerEventData& data);
    void Callback_OnDrag(engine::PointerEventData& data);
    void Callback_OnPointerUp(engine::PointerEventData& data);

    void onDestroy() override;

private:
    void DetectFirstAction(engine::Vec3 moved);
    engine::Vec3 TouchWorld(const engine::PointerEventData& data) const;
    PressDragUpListeners _listeners;
};

}  // namespace JRB::ActionLib
