#pragma once
// An endlessly scrolling row (or column) of equal slots inside a masked area. The list moves by
// itself at `velocity` world units a second, follows a finger that drags it, and wraps slots
// around: a slot that passes the bound ("Litmit point") at one end is moved to the other end, one
// `spacing` beyond the slot there, so the row never runs out. A slot can be pulled out across the
// list and goes back to its place and child index when released (ScrollItemBase).
//
// Object layout (found by name under the list's root):
//   "Mask"          the masked area; its children are the slots; its event trigger takes drags of
//                   the list itself
//   "Litmit point"  its anchored position is the wrap bound (negative on the horizontal axis)
//   "Block"         an input blocker, hidden at set-up (BlockInput)
//
// Automatic movement runs as one routine on `host`. PlayAutoMove starts it only when it is not
// running, so unpaired calls (a slot's pointer up and an item's end of drag after the same
// gesture) never leave a second routine moving the strip at double speed; StopAutoMove stops it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/ui/EventTrigger.h"
#include "src/interaction/PressDragUpListeners.h"

namespace JRB::ActionLib {

class ScrollItemBase;

class ScrollInfinityBase : public engine::Component {
public:
    enum class State : int { MoveDefault = 0, MoveReverse = 1, Drag = 2, None = 3, Break = 4 };

    engine::Ref<engine::GameObject> maskTrans;       // found: "Mask"
    engine::Ref<engine::EventTrigger> eventTrigger;  // found: the trigger on "Mask"
    engine::Ref<engine::GameObject> litmitPoint;     // found: "Litmit point"
    engine::Ref<engine::GameObject> blockObj;        // found: "Block"
    engine::TemplateRef itemTemplate;                // authored: the slot, carrying a ScrollItemBase
    int itemCount = 0;                               // authored
    int spacing = 0;                                 // authored, canvas units
    float velocity = 1;
    bool isAutoMove = true;
    bool initAwake = false;  // authored: set up on creation
    State currentState = State::None;
    bool isInit = false;
    engine::Vec2 lastPos;
    engine::Ref<engine::Component> host;
    engine::RoutineHandle autoMoveCorou;

    engine::GameObject* MaskTrans() const { return maskTrans.get(); }
    State CurrentState() const { return currentState; }
    void SetState(State s) { currentState = s; }
    // Automatic-movement routines running now (0 or 1).
    int RunningAutoMoves() const;

    virtual bool IsVertical() const = 0;

    void Setup(int itemCount, engine::Component* host);
    void BlockInput(bool block);
    void StopAutoMove();
    void PlayAutoMove();

    virtual void MoveDelta(float delta);
    virtual void UpdateMoveDir(engine::Vec2 currentVtDrag);
    virtual void Callback_OnPointerDown(engine::PointerEventData& data);
    virtual void Callback_OnDrag(engine::PointerEventData& data);
    virtual void Callback_OnPointerUp(engine::PointerEventData& data);
    virtual void SetFirstPosition(ScrollItemBase* item);
    virtual engine::Routine AutoMoveIE();
    virtual void UpdateChild();
    virtual void SetItemAsLast(ScrollItemBase* item);
    virtual void SetItemAsFirst(ScrollItemBase* item);

    // The pointer's world point (main camera) at a screen point, z 0.
    static engine::Vec3 PointerWorld(engine::Vec2 screen);

    void onCreate() override;
    void onDestroy() override;

protected:
    // Along the list's axis: x for the row, y for the column.
    float Along(engine::Vec2 v) const { return IsVertical() ? v.y : v.x; }
    // +1 when the row is laid out towards growing coordinates (the horizontal row, left to right),
    // -1 for the column (top to bottom).
    float Forward() const { return IsVertical() ? -1.0f : 1.0f; }
    float SlotSize(const ScrollItemBase* item) const;
    float Coord(engine::GameObject* slot) const;
    void SetCoord(engine::GameObject* slot, float c);

private:
    mutable std::vector<engine::RoutineHandle> _started;  // pruned to the running ones when read
    PressDragUpListeners _listeners;
};

}  // namespace JRB::ActionLib
