#pragma once
// What a pointer event tells its handler. Object pointers are valid during the call only; keep a
// Ref<GameObject> to hold on to one.
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;  // the object of the graphic hit, nullptr: nothing
    Graphic* graphic = nullptr;
    Vec3 worldPosition;  // the pointer's world point on the hit canvas (z of the graphic's object)
    Vec2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    int pointerId = 0;  // 0: mouse or first finger
    Vec2 position;      // screen pixels (reference resolution, origin bottom-left)
    Vec2 delta;         // since the previous event of this pointer, screen pixels
    Vec2 pressPosition;
    GameObject* pointerPress = nullptr;     // the object that took pointer down (or click)
    GameObject* rawPointerPress = nullptr;  // the object hit at pointer down
    GameObject* pointerDrag = nullptr;      // the object owning the drag handler of this gesture
    GameObject* pointerEnter = nullptr;     // the object hit last
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    void use() { used = true; }
};

}  // namespace engine
