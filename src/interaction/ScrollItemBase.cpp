/*
 * Handles the gesture that starts on a slot, with the list's currentState as the shared state
 * machine. A press stops the list, the first drags go through DetectFirstAction while the state is
 * None, and later drags scroll the list, move the slot or do nothing according to the state
 * chosen. Release puts a pulled-out slot back and restarts the list.
 */
#include "src/interaction/ScrollItemBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "src/interaction/ScrollInfinityBase.h"
#include "src/toolkit/Master.h"

namespace JRB::ActionLib {

using namespace engine;
using JRB::Common::Master;
using State = ScrollInfinityBase::State;

RectTransform* ScrollItemBase::RectTrans() const { return gameObject()->rectTransform(); }

void ScrollItemBase::Init(int ord, ScrollInfinityBase* list) {
    if (isInit) return;
    isInit = true;
    order = ord;
    scrollInfinity = list;
    isVertical = list && list->IsVertical();
    // Runs after order, scrollInfinity and isVertical are set but before the trigger is looked up,
    // so an override can use the former and supply the latter.
    Setup(ord);
    if (!eventTrigger) eventTrigger = gameObject()->getComponent<engine::EventTrigger>();
    if (!eventTrigger) eventTrigger = gameObject()->addComponent<engine::EventTrigger>();
    _listeners.Add(
        eventTrigger.get(), this, [this](PointerEventData& d) { Callback_OnPointerDown(d); },
        [this](PointerEventData& d) { Callback_OnDrag(d); }, [this](PointerEventData& d) { Callback_OnPointerUp(d); });
}

void ScrollItemBase::onDestroy() { _listeners.Remove(eventTrigger.get()); }

Vec3 ScrollItemBase::TouchWorld(const PointerEventData& data) const {
    Vec3 p = ScrollInfinityBase::PointerWorld(data.position);
    p.z = transform().position().z;
    return p;
}

void ScrollItemBase::Callback_OnPointerDown(PointerEventData& data) {
    if (ScrollInfinityBase* list = scrollInfinity.get()) list->StopAutoMove();
    firstTouchPos = lastTouchPos = TouchWorld(data);
    deltaVt = transform().position() - firstTouchPos;
}

void ScrollItemBase::DetectFirstAction(Vec3 moved) {
    ScrollInfinityBase* list = scrollInfinity.get();
    float along = isVertical ? moved.y : moved.x;
    float across = isVertical ? moved.x : moved.y;
    State automatic = (isVertical ? along >= 0 : along < 0) ? State::MoveDefault : State::MoveReverse;
    // A slot that must stay in the list scrolls it from the first drag on, without waiting for the
    // threshold.
    if (!canBePulledOut) {
        list->SetState(automatic);
        return;
    }
    // Across is tested first, so a diagonal move of (0.6, 0.6) pulls the slot out. On a row,
    // (-0.6, 0.3) scrolls as MoveDefault, and (0.3, 0.3) leaves the choice to the next drag.
    if (std::fabs(across) > deltaDetectDir) {
        list->SetState(State::Drag);
        OnStartDragOut();
        // Index and position must be read before the parent changes, since release restores both
        // under the mask.
        lastSibling = gameObject()->siblingIndex();
        firstPos = transform().position();
        gameObject()->setParent(list->gameObject(), true);
    } else if (std::fabs(along) > deltaDetectDir) {
        list->SetState(automatic);
    }
}

void ScrollItemBase::Callback_OnDrag(PointerEventData& data) {
    ScrollInfinityBase* list = scrollInfinity.get();
    if (!list) return;
    Vec3 p = TouchWorld(data);
    switch (list->CurrentState()) {
        case State::Break:
            break;
        case State::None:
            DetectFirstAction(p - firstTouchPos);
            break;
        case State::MoveDefault:
        case State::MoveReverse: {
            Vec3 fromFirst = p - firstTouchPos;
            // Measured from the press point, not from the last event, so a slow drift across the
            // list adds up.
            if (canBePulledOut && std::fabs(isVertical ? fromFirst.x : fromFirst.y) > deltaBreak) {
                list->SetState(State::Break);
                break;
            }
            Vec3 step = p - lastTouchPos;
            list->UpdateMoveDir({step.x, step.y});
            list->MoveDelta(isVertical ? step.y : step.x);
            break;
        }
        case State::Drag:
            OnDragOut();
            transform().setPosition(p + deltaVt);
            break;
    }
    lastTouchPos = p;
}

void ScrollItemBase::Callback_OnPointerUp(PointerEventData&) {
    ScrollInfinityBase* list = scrollInfinity.get();
    if (!list) return;
    if (list->CurrentState() == State::Drag && list->MaskTrans()) {
        // The parent comes first because lastSibling counts among the mask's children.
        gameObject()->setParent(list->MaskTrans(), true);
        gameObject()->setSiblingIndex(lastSibling);
        transform().setPosition(firstPos);
    }
    list->PlayAutoMove();
}

}  // namespace JRB::ActionLib
