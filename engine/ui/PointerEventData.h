#pragma once
// What a pointer event tells its handler. The objects are weak handles: the event system keeps
// this data from one frame to the next (press, drag), so a handler that reads the pressed object
// or its raycast after that object died gets null, never freed memory.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;  // the object of the graphic hit; null: nothing (or it died)
    Ref<Graphic> graphic;
    Vec3 worldPosition;  // the pointer's world point on the hit canvas (z of the graphic's object)
    Vec2 screenPosition;
    bool isValid() const { return bool(gameObject); }
};

struct PointerEventData {
    int pointerId = 0;  // 0: mouse or first finger
    Vec2 position;      // screen pixels (reference resolution, origin bottom-left)
    Vec2 delta;         // since the previous event of this pointer, screen pixels
    Vec2 pressPosition;
    Ref<GameObject> pointerPress;     // the object that took pointer down (or click)
    Ref<GameObject> rawPointerPress;  // the object hit at pointer down
    Ref<GameObject> pointerDrag;      // the object owning the drag handler of this gesture
    Ref<GameObject> pointerEnter;     // the object hit last
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    void use() { used = true; }
};

}  // namespace engine
