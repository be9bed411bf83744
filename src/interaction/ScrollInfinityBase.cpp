/*
 * Builds the strip's slots under the mask and keeps them moving, either from the AutoMove routine
 * or from a finger. Both paths call MoveDelta to shift the slots and UpdateMoveDir to set
 * currentState, which tells UpdateChild at which end to wrap. The child order under the mask is
 * the order along the strip, so wrapping changes a slot's sibling index and its coordinate
 * together. A press stops the routine and a release starts it again.
 */
#include "src/interaction/ScrollInfinityBase.h"

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/interaction/ScrollItemBase.h"
#include "src/toolkit/Master.h"

namespace JRB::ActionLib {

using namespace engine;
using JRB::Common::Master;

namespace {
// Holds the list through a Ref and checks it every frame, because the host running this routine
// can be another component that outlives the list.
Routine AutoMove(Ref<ScrollInfinityBase> list) {
    for (;;) {
        ScrollInfinityBase* l = list.get();
        if (!l) co_return;
        // With velocity 2, a frame of 0.02 s moves the row by -0.04 and the column by +0.04, in
        // both cases towards the end where the first slot sits.
        float delta = Time::deltaTime() * l->velocity * (l->IsVertical() ? 1.0f : -1.0f);
        // A frame without time (the game frozen) moves nothing and decides no direction: read as
        // a move to the right, it would wrap a slot the wrong way.
        if (delta != 0) {
            l->MoveDelta(delta);
            l->UpdateMoveDir(l->IsVertical() ? Vec2{0, delta} : Vec2{delta, 0});
        }
        co_await nextFrame();
    }
}
}  // namespace

Vec3 ScrollInfinityBase::PointerWorld(Vec2 screen) {
    Camera* cam = Camera::main();
    return cam ? cam->screenToWorldPoint({screen.x, screen.y, 0}) : Vec3{};
}

void ScrollInfinityBase::onCreate() {
    if (initAwake) Setup(itemCount, this);
}

void ScrollInfinityBase::onDestroy() {
    _listeners.Remove(eventTrigger.get());
    StopAutoMove();
}

void ScrollInfinityBase::Setup(int count, Component* runner) {
    if (isInit) return;
    GameObject* self = gameObject();
    GameObject* mask = Master::GetChildByName(self, "Mask");
    GameObject* bound = Master::GetChildByName(self, "Litmit point");
    if (!mask || !bound) {
        Log::error("ScrollInfinity " + self->name() + ": no \"Mask\" or \"Litmit point\" child; the list stays empty");
        return;
    }
    // Set only after both required children are found, so a call that failed on the layout can be
    // repeated.
    isInit = true;
    maskTrans = mask;
    litmitPoint = bound;
    eventTrigger = mask->getComponent<engine::EventTrigger>();
    if (!eventTrigger) eventTrigger = mask->addComponent<engine::EventTrigger>();
    blockObj = Master::GetChildByName(self, "Block");
    if (blockObj) blockObj->setActive(false);
    host = runner ? runner : this;
    itemCount = count;
    currentState = State::None;
    for (int order = 0; order < itemCount; ++order) {
        GameObject* slot = itemTemplate.valid() ? itemTemplate.instantiate(mask) : nullptr;
        auto* item = slot ? slot->getComponent<ScrollItemBase>() : nullptr;
        if (!item) {
            Log::error("ScrollInfinity " + self->name() + ": slot template \"" + itemTemplate.name +
                       "\" makes no ScrollItemBase; " + std::to_string(order) + " slots built");
            if (slot) GameObject::destroy(slot);
            // Cut down to the slots really built, because UpdateChild uses itemCount both for the
            // index of the last slot and as its limit on passes.
            itemCount = order;
            break;
        }
        slot->setName(std::to_string(order));
        item->Init(order, this);
        if (order == 0)
            SetFirstPosition(item);
        else
            SetItemAsLast(item);
    }
    _listeners.Add(
        eventTrigger.get(), this, [this](PointerEventData& d) { Callback_OnPointerDown(d); },
        [this](PointerEventData& d) { Callback_OnDrag(d); }, [this](PointerEventData& d) { Callback_OnPointerUp(d); });
    PlayAutoMove();
}

void ScrollInfinityBase::BlockInput(bool block) {
    if (blockObj) blockObj->setActive(block);
}

void ScrollInfinityBase::StopAutoMove() {
    if (!isAutoMove) return;
    // None is what makes a slot's next drag decide afresh between scrolling and being pulled out.
    currentState = State::None;
    if (autoMoveCorou && host) host->stopRoutine(autoMoveCorou);
    autoMoveCorou = {};
}

void ScrollInfinityBase::PlayAutoMove() {
    if (!isAutoMove || !host) return;
    if (RunningAutoMoves() > 0) return;  // already moving: a second routine would double the speed
    autoMoveCorou = host->startRoutine(AutoMoveIE());
    _started.push_back(autoMoveCorou);
}

int ScrollInfinityBase::RunningAutoMoves() const {
    auto& scheduler = Runtime::current().routines();
    // Handles the scheduler no longer runs are dropped before counting, so the list does not grow
    // with every press and release.
    std::erase_if(_started, [&](RoutineHandle h) { return !scheduler.isRunning(h); });
    return int(_started.size());
}

Routine ScrollInfinityBase::AutoMoveIE() { return AutoMove(Ref<ScrollInfinityBase>(this)); }

float ScrollInfinityBase::SlotSize(const ScrollItemBase* item) const {
    RectTransform* rt = item ? item->RectTrans() : nullptr;
    if (!rt) return 0;
    Rect r = rt->rect();
    return IsVertical() ? r.height : r.width;
}

float ScrollInfinityBase::Coord(GameObject* slot) const {
    RectTransform* rt = slot ? slot->rectTransform() : nullptr;
    return rt ? Along(rt->anchoredPosition()) : 0;
}

void ScrollInfinityBase::SetCoord(GameObject* slot, float c) {
    if (RectTransform* rt = slot ? slot->rectTransform() : nullptr)
        rt->setAnchoredPosition(IsVertical() ? Vec2{0, c} : Vec2{c, 0});
}

// Shifts only the mask's current children, in world units, so a slot pulled out to another parent
// stays with the finger.
void ScrollInfinityBase::MoveDelta(float delta) {
    GameObject* mask = maskTrans.get();
    if (!mask) return;
    for (int i = 0; i < mask->childCount(); ++i) {
        Transform& t = mask->child(i)->transform();
        Vec3 p = t.position();
        if (IsVertical())
            p.y += delta;
        else
            p.x += delta;
        t.setPosition(p);
    }
}

void ScrollInfinityBase::UpdateMoveDir(Vec2 v) {
    // On the row a v.x of -0.1 gives MoveDefault and 0.1 gives MoveReverse; on the column a v.y of
    // 0.1 gives MoveDefault.
    bool reverse = IsVertical() ? v.y < 0 : v.x >= 0;
    State want = reverse ? State::MoveReverse : State::MoveDefault;
    if (currentState != want) currentState = want;
    UpdateChild();
}

void ScrollInfinityBase::UpdateChild() {
    GameObject* mask = maskTrans.get();
    if (!mask || !litmitPoint || !litmitPoint->rectTransform()) return;
    float bound = Along(litmitPoint->rectTransform()->anchoredPosition());
    float f = Forward();
    // Each pass moves one slot to the other end; more passes than slots means the bound and the
    // row's length do not fit together, which would loop for ever.
    int passes = 0;
    auto tooMany = [&] {
        if (++passes <= itemCount) return false;
        Log::error("ScrollInfinity " + gameObject()->name() +
                   ": the wrap bound lies beyond the whole row; wrapping stops");
        return true;
    };
    if (currentState == State::MoveDefault) {
        // The factor f lets one comparison serve both axes. On a row with bound -500, a first slot
        // at -510 has passed it and goes to the end; on a column with bound 500, a first slot at
        // 510 gives -510 < -500 and wraps too.
        while (mask->childCount() > 0 && f * Coord(mask->child(0)) < f * bound && !tooMany())
            SetItemAsLast(mask->child(0)->getComponent<ScrollItemBase>());
    } else if (currentState == State::MoveReverse) {
        // The bound at this end is the other one negated: with -500, the last slot of a row wraps
        // beyond 500. The index check skips wrapping while a slot is out of the mask.
        int last = itemCount - 1;
        while (last >= 0 && last < mask->childCount() && f * Coord(mask->child(last)) > -f * bound && !tooMany())
            SetItemAsFirst(mask->child(last)->getComponent<ScrollItemBase>());
    }
}

void ScrollInfinityBase::SetFirstPosition(ScrollItemBase* item) {
    GameObject* mask = maskTrans.get();
    if (!item || !mask || !mask->rectTransform()) return;
    Rect m = mask->rectTransform()->rect();
    float maskSize = IsVertical() ? m.height : m.width;
    // With a mask of 1000, a slot of 200 and spacing 10, the row's first slot lands at 100 - 500 +
    // 10 = -390, and a column's at 390.
    SetCoord(item->gameObject(), Forward() * (SlotSize(item) / 2 - maskSize / 2 + float(spacing)));
}

void ScrollInfinityBase::SetItemAsLast(ScrollItemBase* item) {
    GameObject* mask = maskTrans.get();
    if (!item || !mask) return;
    GameObject* slot = item->gameObject();
    // Reordering comes first so that child n - 2 is the neighbour to measure from. After a slot at
    // 100, sizes of 200 and spacing 10 give 100 + 100 + 100 + 10 = 310.
    slot->setAsLastSibling();
    int n = mask->childCount();
    GameObject* prev = n >= 2 ? mask->child(n - 2) : nullptr;
    if (!prev || prev == slot) return;
    auto* prevItem = prev->getComponent<ScrollItemBase>();
    float size = SlotSize(item), prevSize = prevItem ? SlotSize(prevItem) : size;
    SetCoord(slot, Coord(prev) + Forward() * (prevSize / 2 + size / 2 + float(spacing)));
}

void ScrollInfinityBase::SetItemAsFirst(ScrollItemBase* item) {
    GameObject* mask = maskTrans.get();
    if (!item || !mask) return;
    GameObject* slot = item->gameObject();
    slot->setAsFirstSibling();
    GameObject* next = mask->childCount() >= 2 ? mask->child(1) : nullptr;
    if (!next || next == slot) return;
    // One whole slot size stands for two halves, which relies on equal slots: before a slot at
    // -300, size 200 and spacing 10 give -510.
    SetCoord(slot, Coord(next) - Forward() * (float(spacing) + SlotSize(item)));
}

void ScrollInfinityBase::Callback_OnPointerDown(PointerEventData& data) {
    StopAutoMove();
    Vec3 p = PointerWorld(data.position);
    lastPos = {p.x, p.y};
}

void ScrollInfinityBase::Callback_OnDrag(PointerEventData& data) {
    Vec3 p3 = PointerWorld(data.position);
    Vec2 p{p3.x, p3.y};
    Vec2 d = p - lastPos;
    UpdateMoveDir(d);
    MoveDelta(Along(d));
    lastPos = p;
}

void ScrollInfinityBase::Callback_OnPointerUp(PointerEventData&) { PlayAutoMove(); }

}  // namespace JRB::ActionLib
