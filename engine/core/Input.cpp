/*
 * Turns queued input events into a state that stays steady for one frame and answers polls from
 * it. Events pile up in the queue until beginFrame, which first ages the pointers and clears last
 * frame's marks, then applies the events in order. The static functions read the current runtime's
 * State, so their answers depend on beginFrame running once per frame before game code polls.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

Input::Pointer* Input::State::find(int id) {
    // Free slots have id -1, so find(-1) returns the first free one.
    for (auto& p : pointers)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::State::beginFrame() {
    // Pointers released last frame are gone now.
    for (auto& p : pointers) {
        // A released pointer keeps its slot for one frame so that its Ended phase can be read, and
        // is freed here.
        if (p.id >= 0 && !p.down) p = Pointer{};
        p.pressedThisFrame = p.releasedThisFrame = false;
        p.delta = {0, 0};
        if (p.id >= 0) {
            p.previous = p.position;
            p.phase = TouchPhase::Stationary;
        }
    }
    keysDown.clear();
    keysUp.clear();
    frameEvents.clear();
    // Events pushed from now on wait for the next frame.
    frameEvents.swap(queue);
    for (const InputEvent& e : frameEvents) {
        switch (e.type) {
            case InputEventType::PointerDown: {
                // A finger ignored here gets no slot, so its later moves and release are dropped
                // too. Fingers already down are still followed.
                if (!multiTouch && e.pointerId != 0) break;
                Pointer* p = find(e.pointerId);
                // A repeated press of a known id restarts its slot. With all ten slots taken, a
                // new press is dropped.
                if (!p) p = find(-1);
                if (!p) break;
                *p = Pointer{};
                p->id = e.pointerId;
                p->down = true;
                p->pressedThisFrame = true;
                p->position = p->previous = p->pressPosition = e.position;
                p->phase = TouchPhase::Began;
                break;
            }
            case InputEventType::PointerMove: {
                if (e.pointerId == 0) mousePosition = e.position;
                Pointer* p = find(e.pointerId);
                if (!p || !p->down) break;
                // Moves add up over the frame: from x 10 to 14 to 20 gives a delta of 4 + 6 = 10.
                p->delta += e.position - p->position;
                p->position = e.position;
                // A pointer pressed this frame stays Began even if it also moved.
                if (p->phase != TouchPhase::Began) p->phase = TouchPhase::Moved;
                break;
            }
            case InputEventType::PointerUp: {
                Pointer* p = find(e.pointerId);
                if (!p || !p->down) break;
                p->delta += e.position - p->position;
                p->position = e.position;
                p->down = false;
                // After a press and release within one frame both flags are set, but the phase
                // reads Ended, so Began is never seen through getTouch.
                p->releasedThisFrame = true;
                p->phase = TouchPhase::Ended;
                break;
            }
            case InputEventType::KeyDown:
                // Repeated KeyDown events for a held key are ignored, so getKeyDown reports only
                // the first.
                if (std::find(keysHeld.begin(), keysHeld.end(), e.key) == keysHeld.end()) {
                    keysHeld.push_back(e.key);
                    keysDown.push_back(e.key);
                }
                break;
            case InputEventType::KeyUp:
                // A key tapped within one frame is in keysDown and keysUp but not keysHeld.
                std::erase(keysHeld, e.key);
                keysUp.push_back(e.key);
                break;
        }
        // Key events carry pointerId 0 by default and would otherwise overwrite the mouse
        // position.
        if (e.pointerId == 0 && e.type != InputEventType::KeyDown && e.type != InputEventType::KeyUp)
            mousePosition = e.position;
    }
}

static Input::State& st() { return Runtime::current().inputState(); }

int Input::touchCount() {
    int n = 0;
    for (auto& p : st().pointers)
        if (p.id >= 0) ++n;
    return n;
}

Touch Input::getTouch(int index) {
    int n = 0;
    for (auto& p : st().pointers) {
        if (p.id < 0) continue;
        // The index counts used slots: with slots 0 and 2 in use, index 1 is slot 2. It can shift
        // between frames, so follow a finger by fingerId. Past the end the result is a default
        // Touch, whose phase is Began, so check touchCount first.
        if (n++ == index) return Touch{p.id, p.position, p.delta, p.phase};
    }
    return Touch{};
}

bool Input::touchBeganThisFrame() {
    for (auto& p : st().pointers)
        if (p.id >= 0 && p.pressedThisFrame) return true;
    return false;
}

bool Input::getMouseButton(int button) {
    // Only button 0 maps to a pointer; the id -2 is neither a free slot nor a live id, so other
    // buttons read as not pressed.
    auto* p = st().find(button == 0 ? 0 : -2);
    return p && p->down;
}
bool Input::getMouseButtonDown(int button) {
    auto* p = st().find(button == 0 ? 0 : -2);
    return p && p->pressedThisFrame;
}
bool Input::getMouseButtonUp(int button) {
    auto* p = st().find(button == 0 ? 0 : -2);
    return p && p->releasedThisFrame;
}
Vec2 Input::mousePosition() { return st().mousePosition; }

bool Input::getKeyDown(int key) {
    auto& v = st().keysDown;
    return std::find(v.begin(), v.end(), key) != v.end();
}
bool Input::getKey(int key) {
    auto& v = st().keysHeld;
    return std::find(v.begin(), v.end(), key) != v.end();
}
bool Input::multiTouchEnabled() { return st().multiTouch; }
void Input::setMultiTouchEnabled(bool on) { st().multiTouch = on; }

}  // namespace engine
