#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

template <class I>
bool sendTo(Component* c, PointerEventData& d, void (I::*fn)(PointerEventData&)) {
    auto* h = dynamic_cast<I*>(c);
    if (!h) return false;
    (h->*fn)(d);
    return true;
}

// Whether this component takes events of this type (and, with `data`, delivers it).
bool dispatch(Component* c, EventTriggerType type, PointerEventData* data) {
    // Tested on delivery as well as in the search, since an earlier handler on the same object may
    // have disabled this component or requested its destruction.
    if (!c->isActiveAndEnabled() || c->destroyRequested()) return false;
    // EventTrigger implements all the interfaces probed below, so the casts would match it for
    // each of those types. Asking for its entries first lets a type it has no entry for go on to
    // an ancestor.
    if (auto* trigger = dynamic_cast<EventTrigger*>(c)) {
        if (!trigger->handles(type)) return false;
        if (data) trigger->invoke(type, *data);
        return true;
    }
    // Gives d something to bind to in a query. sendTo runs only when data is set, so no handler
    // receives this object.
    static PointerEventData dummy;
    PointerEventData& d = data ? *data : dummy;
    auto probe = [&](auto* iface, auto fn) -> bool {
        using I = std::remove_pointer_t<decltype(iface)>;
        if (!dynamic_cast<I*>(c)) return false;
        if (data) sendTo<I>(c, d, fn);
        return true;
    };
    switch (type) {
        case EventTriggerType::PointerEnter:
            return probe((IPointerEnterHandler*)nullptr, &IPointerEnterHandler::onPointerEnter);
        case EventTriggerType::PointerExit:
            return probe((IPointerExitHandler*)nullptr, &IPointerExitHandler::onPointerExit);
        case EventTriggerType::PointerDown:
            return probe((IPointerDownHandler*)nullptr, &IPointerDownHandler::onPointerDown);
        case EventTriggerType::PointerUp:
            return probe((IPointerUpHandler*)nullptr, &IPointerUpHandler::onPointerUp);
        case EventTriggerType::PointerClick:
            return probe((IPointerClickHandler*)nullptr, &IPointerClickHandler::onPointerClick);
        case EventTriggerType::InitializePotentialDrag:
            return probe((IInitializePotentialDragHandler*)nullptr,
                         &IInitializePotentialDragHandler::onInitializePotentialDrag);
        case EventTriggerType::BeginDrag:
            return probe((IBeginDragHandler*)nullptr, &IBeginDragHandler::onBeginDrag);
        case EventTriggerType::Drag:
            return probe((IDragHandler*)nullptr, &IDragHandler::onDrag);
        case EventTriggerType::EndDrag:
            return probe((IEndDragHandler*)nullptr, &IEndDragHandler::onEndDrag);
        case EventTriggerType::Drop:
            return probe((IDropHandler*)nullptr, &IDropHandler::onDrop);
        default:
            return false;
    }
}

bool hasHandler(GameObject* g, EventTriggerType type) {
    for (auto& c : g->components())
        if (dispatch(c.get(), type, nullptr)) return true;
    return false;
}

// Counts the object itself: a root gives 1, its child 2, and null 0.
int depthOf(const GameObject* g) {
    int d = 0;
    for (; g; g = g->parent()) ++d;
    return d;
}

}  // namespace

EventSystem::EventSystem() {
    canvases_.reserve(16);
    layouts_.reserve(16);
    list_.items.reserve(256);
    list_.batches.reserve(32);
    hoverExit_.reserve(32);
    hoverEnter_.reserve(32);
    // Layout runs before the events so that hits are tested against this frame's placement. The
    // hook captures this, which is why the destructor has to remove it.
    hookId_ = Runtime::current().addHook(FramePhase::Input, [this] {
        updateLayout();
        listFresh_ = false;
        process(Runtime::current().inputState().frameEvents);
    });
}

EventSystem::~EventSystem() {
    // The runtime may already be gone at shutdown, and its hooks with it.
    if (Runtime::exists()) Runtime::current().removeHook(hookId_);
}

// The search includes start itself, and a null start, meaning nothing was hit, gives nullptr.
GameObject* EventSystem::findHandler(GameObject* start, EventTriggerType type) {
    for (GameObject* g = start; g; g = g->parent())
        if (hasHandler(g, type)) return g;
    return nullptr;
}

bool EventSystem::execute(GameObject* target, EventTriggerType type, PointerEventData& data) {
    if (!target) return false;
    // dispatch stands on the left of the || below so that it runs for each component; the other
    // way round, the first success would stop delivery to the rest. The loop tests keep before
    // each access because a handler may destroy the target.
    bool any = false;
    Ref<GameObject> keep(target);
    // By index: a handler may add components to its object.
    for (size_t i = 0; keep && i < target->components().size(); ++i)
        any = dispatch(target->components()[i].get(), type, &data) || any;
    // A handler may have changed what is drawn where: the next hit test collects the list again.
    if (any && Runtime::exists())
        if (auto* es = Runtime::current().findService<EventSystem>()) es->listFresh_ = false;
    return any;
}

GameObject* EventSystem::executeHierarchy(GameObject* start, EventTriggerType type, PointerEventData& data) {
    GameObject* target = findHandler(start, type);
    if (target) execute(target, type, data);
    return target;
}

void EventSystem::registerCanvas(Canvas* c) {
    // Registering twice has no effect, so a canvas is placed once per layout pass.
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void EventSystem::unregisterCanvas(Canvas* c) { std::erase(canvases_, c); }
void EventSystem::registerLayout(LayoutGroup* g) {
    if (std::find(layouts_.begin(), layouts_.end(), g) == layouts_.end()) layouts_.push_back(g);
}
void EventSystem::unregisterLayout(LayoutGroup* g) { std::erase(layouts_, g); }

void EventSystem::updateLayout() {
    // Canvases come first because the groups below them arrange within the placed canvas. Indexing
    // keeps the loop valid if the list grows during a call.
    for (size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->updatePlacement();
    // Outer groups first, so inner groups arrange inside their final place.
    std::sort(layouts_.begin(), layouts_.end(),
              [](LayoutGroup* a, LayoutGroup* b) { return depthOf(a->gameObject()) < depthOf(b->gameObject()); });
    for (size_t i = 0; i < layouts_.size(); ++i)
        if (layouts_[i]->isActiveAndEnabled()) layouts_[i]->arrange();
}

void EventSystem::hit(Vec2 pos, RaycastResult& out) {
    // Only handlers change the scene between the hit tests of one frame's events (hits off while
    // dragging, sibling order), and every handler that ran marks the list stale.
    if (!listFresh_) {
        ui::collectDrawList(list_);
        listFresh_ = true;
    }
    ui::raycast(list_, pos, out);
}

RaycastResult EventSystem::raycastScreen(Vec2 screen) {
    listFresh_ = false;  // asked from anywhere, after any change
    RaycastResult r;
    hit(screen, r);
    return r;
}

bool EventSystem::isPointerOverGameObject(int pointerId) {
    // A pointer without a slot, as before its press or after its release, is tested at the mouse
    // position instead.
    for (auto& s : pointers_)
        if (s.id == pointerId) return raycastScreen(s.data.position).isValid();
    return raycastScreen(Runtime::current().inputState().mousePosition).isValid();
}

bool EventSystem::isDragging(int pointerId) const {
    for (auto& s : pointers_)
        if (s.id == pointerId) return s.dragging;
    return false;
}

// A negative id marks a slot as free. With all ten taken the result is nullptr: the press is
// ignored, and that pointer's later moves and release find no slot and are dropped too.
EventSystem::PointerState* EventSystem::stateFor(int id, bool create) {
    for (auto& s : pointers_)
        if (s.id == id) return &s;
    if (!create) return nullptr;
    for (auto& s : pointers_)
        if (s.id < 0) {
            s = PointerState{};
            s.id = id;
            return &s;
        }
    return nullptr;
}

// Handlers see raw pointers in the event data, while the state holds handles. Call this after
// changing a target and after running handlers, so that a destroyed object shows up as null rather
// than as a stale pointer.
void EventSystem::refresh(PointerState& s) {
    s.data.pointerPress = s.press.get();
    s.data.rawPointerPress = s.rawPress.get();
    s.data.pointerDrag = s.drag.get();
    s.data.pointerEnter = s.enter.get();
    s.data.dragging = s.dragging;
}

// A move followed, before any other event of its pointer, by another move of that pointer: a fast
// mouse sends many a frame, and only where the pointer ended up matters (the drag delta of the one
// move handled spans them all).
bool EventSystem::supersededMove(const std::vector<InputEvent>& events, size_t i, bool multi) {
    // For move to 5, key down, move to 12, release, the first move is superseded because the key
    // is skipped; the second is not, as a release follows. A press or release in between must stop
    // the search, or a gesture would lose its last position.
    const int id = events[i].pointerId;
    for (size_t j = i + 1; j < events.size(); ++j) {
        const InputEvent& n = events[j];
        if (n.type == InputEventType::KeyDown || n.type == InputEventType::KeyUp) continue;
        if (!multi && n.pointerId != 0) continue;
        if (n.pointerId != id) continue;
        return n.type == InputEventType::PointerMove;
    }
    return false;
}

void EventSystem::process(const std::vector<InputEvent>& events) {
    listFresh_ = false;
    bool multi = Runtime::current().inputState().multiTouch;
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        if (e.type == InputEventType::KeyDown || e.type == InputEventType::KeyUp) continue;
        if (!multi && e.pointerId != 0) continue;
        switch (e.type) {
            case InputEventType::PointerDown: {
                PointerState* s = stateFor(e.pointerId, true);
                if (!s) break;
                if (s->down) {
                    // A lost release: finish the old gesture first. That frees the slot, so the new
                    // gesture takes it again under its pointer's id, or its own release finds nothing
                    // and the press after the lost release would never click.
                    s->data.eligibleForClick = false;  // where it was let go is not known: no tap
                    onUp(*s, s->data.position);
                    s->id = e.pointerId;
                }
                onDown(*s, e.position);
                break;
            }
            case InputEventType::PointerMove: {
                if (supersededMove(events, i, multi)) break;
                PointerState* s = stateFor(e.pointerId, false);
                if (s && s->down) onMove(*s, e.position);
                break;
            }
            case InputEventType::PointerUp: {
                PointerState* s = stateFor(e.pointerId, false);
                if (s && s->down) onUp(*s, e.position);
                break;
            }
            default:
                break;
        }
    }
}

// With A and B both children of a panel, going from A to B sends exit to A and enter to B, and the
// panel gets neither. Going from A to the bare panel sends only the exit to A. A null over sends
// exit all the way up to the root.
void EventSystem::hover(PointerState& s, GameObject* over) {
    GameObject* old = s.enter.get();
    if (old == over) return;
    // Set before any handler runs, so that the event data already names the new hit object during
    // the exits.
    s.enter = over;
    refresh(s);
    // Exit from the old hit up to (not including) the first ancestor that also holds the new hit;
    // enter from the new hit up to the first ancestor that also held the old one. The chains are
    // taken first as handles: handlers may destroy objects on the way.
    hoverExit_.clear();
    hoverEnter_.clear();
    for (GameObject* g = old; g; g = g->parent()) {
        if (over && (g == over || over->isChildOf(g))) break;
        hoverExit_.push_back(Ref<GameObject>(g));
    }
    for (GameObject* g = over; g; g = g->parent()) {
        if (old && (g == old || old->isChildOf(g))) break;
        hoverEnter_.push_back(Ref<GameObject>(g));
    }
    // Objects destroyed by an earlier handler give null here and are skipped.
    for (auto& r : hoverExit_)
        if (GameObject* g = r.get()) execute(g, EventTriggerType::PointerExit, s.data);
    for (auto& r : hoverEnter_)
        if (GameObject* g = r.get()) execute(g, EventTriggerType::PointerEnter, s.data);
}

void EventSystem::onDown(PointerState& s, Vec2 pos) {
    s.down = true;
    s.dragging = false;
    PointerEventData& d = s.data;
    d = PointerEventData{};
    d.pointerId = s.id;
    d.position = d.pressPosition = pos;
    d.delta = {0, 0};
    d.eligibleForClick = true;
    hit(pos, d.pointerCurrentRaycast);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* target = d.pointerCurrentRaycast.gameObject.get();
    s.rawPress = target;
    // Chosen before any handler of this press runs and kept for the gesture. The search is for
    // Drag, so an object that handles only BeginDrag is not picked.
    s.drag = findHandler(target, EventTriggerType::Drag);
    s.press = nullptr;
    refresh(s);
    hover(s, target);
    // Enter handlers may have destroyed the hit object. Reading it again through the handles then
    // gives null, and no pointer down is sent.
    target = d.pointerCurrentRaycast.gameObject ? s.rawPress.get() : nullptr;
    Ref<GameObject> pressed = executeHierarchy(target, EventTriggerType::PointerDown, d);
    // An object that handles only clicks still becomes the press target, because onUp clicks only
    // the object recorded here.
    if (!pressed) pressed = findHandler(target, EventTriggerType::PointerClick);
    s.press = pressed;
    refresh(s);
    if (GameObject* drag = s.drag.get()) execute(drag, EventTriggerType::InitializePotentialDrag, d);
}

void EventSystem::onMove(PointerState& s, Vec2 pos) {
    PointerEventData& d = s.data;
    // Measured from the last handled position, so it also covers the moves that were skipped.
    d.delta = pos - d.position;
    d.position = pos;
    if (d.delta == Vec2{0, 0}) return;
    hit(pos, d.pointerCurrentRaycast);
    hover(s, d.pointerCurrentRaycast.gameObject.get());
    refresh(s);
    // The straight distance from the press counts, not the path travelled. From (100, 100), a move
    // to (104, 103) is 5 away and does nothing; (106, 108) is exactly 10 and starts the drag.
    if (!s.dragging && s.drag && (pos - d.pressPosition).length() >= kDragThreshold) {
        // Cleared even when press and drag target are the same object: it keeps its press and gets
        // pointer up on release, but no click.
        d.eligibleForClick = false;
        if (s.press && s.press.get() != s.drag.get()) {
            // The drag takes the gesture over: the press target's pointer up comes now.
            execute(s.press.get(), EventTriggerType::PointerUp, d);
            s.press = nullptr;
            s.rawPress = nullptr;
            refresh(s);
        }
        s.dragging = true;
        refresh(s);
        execute(s.drag.get(), EventTriggerType::BeginDrag, d);
    }
    // The move that begins the drag also sends the first Drag. The target is tested again because
    // its BeginDrag handler may have destroyed it.
    if (s.dragging && s.drag) {
        refresh(s);
        execute(s.drag.get(), EventTriggerType::Drag, d);
    }
}

void EventSystem::onUp(PointerState& s, Vec2 pos) {
    PointerEventData& d = s.data;
    d.delta = pos - d.position;
    d.position = pos;
    hit(pos, d.pointerCurrentRaycast);
    hover(s, d.pointerCurrentRaycast.gameObject.get());
    refresh(s);
    if (GameObject* press = s.press.get()) {
        execute(press, EventTriggerType::PointerUp, d);
        refresh(s);
        GameObject* clickHandler =
            findHandler(d.pointerCurrentRaycast.gameObject.get(), EventTriggerType::PointerClick);
        // The press target must itself be the nearest click handler. If a child takes pointer down
        // and only its parent handles clicks, the press target is the child and no click is sent.
        if (d.eligibleForClick && s.press && s.press.get() == clickHandler) {
            d.clickCount = 1;
            execute(s.press.get(), EventTriggerType::PointerClick, d);
        }
    }
    if (s.dragging) {
        // The pointer up or click may have changed the scene: hit again for the drop.
        hit(pos, d.pointerCurrentRaycast);
        GameObject* over = d.pointerCurrentRaycast.gameObject.get();
        refresh(s);
        // Drop comes before EndDrag, so the drop target acts while the drag is still in progress.
        // The drag target is read again afterwards, as the drop handler may destroy it.
        if (s.drag) executeHierarchy(over, EventTriggerType::Drop, d);
        refresh(s);
        if (GameObject* drag = s.drag.get()) execute(drag, EventTriggerType::EndDrag, d);
    }
    hover(s, nullptr);  // a lifted finger is over nothing
    // Frees the slot. It must follow the hover call, which needs s.enter to know which objects get
    // their exit.
    s = PointerState{};
}

}  // namespace engine
