#pragma once
// Pointer-event routing, a runtime service (Runtime::service<EventSystem>(); a canvas creates it).
// It hooks the Input phase and reads Input::State::frameEvents in order, so UI input runs at time
// scale 0 too. Per pointer (each finger on its own; only pointer 0 while multi-touch is off):
//   down:    raycast the draw list from the top; pointer down goes to the nearest down handler from
//            the hit object up through its ancestors (the press target; if none, the nearest click
//            handler). The drag target is the nearest drag handler from the hit, fixed for the
//            gesture.
//   move:    once the pointer is kDragThreshold reference pixels from where it went down and there
//            is a drag target, the drag begins: if the press target is another object it gets its
//            pointer up now (the press is handed to the drag, so down/up always pair and no second
//            pointer up arrives on release), then begin drag, then drag; after that a drag on
//            every move.
//   release: pointer up to the press target (unless handed over); click to it if the pointer is
//            released over it (nearest click handler of the hit is the press target) and no drag
//            began; if a drag began: drop to the nearest drop handler from the topmost hit, then
//            end drag to the drag target. End drag arrives even if begin drag did nothing.
//   enter/exit: every pointer is a finger: while it is down, objects it comes over get pointer
//            enter and those it leaves pointer exit (the hit and its ancestors, up to the ancestor
//            shared by both); on release everything it was over gets exit.
// Handlers are the active and enabled components implementing the interfaces of EventHandlers.h;
// all of them on the chosen object get the event. An EventTrigger counts only for its entry types.
#include <array>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Canvas;
class LayoutGroup;

class EventSystem : public Service {
public:
    static constexpr float kDragThreshold = 10.0f;  // reference pixels

    EventSystem();
    ~EventSystem() override;

    static EventSystem& current() { return Runtime::current().service<EventSystem>(); }

    // Processes the given events now (the Input hook calls this with the frame's events).
    void process(const std::vector<InputEvent>& events);

    // The object that would take an event of this type at a hit object: it or its nearest ancestor
    // with a handler; nullptr when none.
    static GameObject* findHandler(GameObject* start, EventTriggerType type);
    // Sends the event to every handler on exactly this object; false when it has none.
    static bool execute(GameObject* target, EventTriggerType type, PointerEventData& data);
    // findHandler + execute; the object that handled it, or nullptr.
    static GameObject* executeHierarchy(GameObject* start, EventTriggerType type, PointerEventData& data);

    // Topmost hit at a screen point with the current scene state.
    RaycastResult raycastScreen(Vec2 screen);
    // Whether a pointer is currently over any raycastable graphic.
    bool isPointerOverGameObject(int pointerId = 0);
    bool isDragging(int pointerId = 0) const;

    // Registries kept by canvases and layout groups.
    void registerCanvas(Canvas* c);
    void unregisterCanvas(Canvas* c);
    void registerLayout(LayoutGroup* g);
    void unregisterLayout(LayoutGroup* g);
    void updateLayout();

private:
    struct PointerState {
        int id = -1;
        bool down = false;
        bool dragging = false;
        PointerEventData data;
        Ref<GameObject> press, rawPress, drag, enter;
        Vec2 lastPosition;
    };
    static bool supersededMove(const std::vector<InputEvent>& events, size_t i, bool multi);
    PointerState* stateFor(int id, bool create);
    void refresh(PointerState& s);
    void onDown(PointerState& s, Vec2 pos);
    void onMove(PointerState& s, Vec2 pos);
    void onUp(PointerState& s, Vec2 pos);
    void hit(Vec2 pos, RaycastResult& out);
    void hover(PointerState& s, GameObject* over);

    int hookId_ = 0;
    std::array<PointerState, 10> pointers_{};
    ui::DrawList list_;
    bool listFresh_ = false;
    std::vector<Canvas*> canvases_;
    std::vector<LayoutGroup*> layouts_;
    std::vector<Ref<GameObject>> hoverExit_, hoverEnter_;
};

}  // namespace engine
