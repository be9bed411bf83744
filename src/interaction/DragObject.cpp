/*
 * Turns pointer events from an event trigger into movement of the object: Init subscribes, a press
 * stores the offset from finger to object, and drags place the object at the finger plus that
 * offset.
 */
#include "src/interaction/DragObject.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "src/toolkit/Master.h"

namespace JRB::ActionLib {

using namespace engine;

void DragObject::Init() {
    if (isInit || !eventTrigger) return;
    isInit = true;
    _downId = eventTrigger->addListener(EventTriggerType::PointerDown, this,
                                        [this](PointerEventData& d) { OnPointerDown(d); });
    _dragId = eventTrigger->addListener(EventTriggerType::Drag, this, [this](PointerEventData& d) { OnDrag(d); });
}

void DragObject::RemoveAllListener() {
    isInit = false;
    if (auto* t = eventTrigger.get()) {
        if (_downId) JRB::Common::Master::RemoveEventTriggerListener(t, EventTriggerType::PointerDown, _downId);
        if (_dragId) JRB::Common::Master::RemoveEventTriggerListener(t, EventTriggerType::Drag, _dragId);
    }
    _downId = _dragId = 0;
}

Vec3 DragObject::PointerWorld(const PointerEventData& data) const {
    Camera* cam = Camera::main();
    Vec3 p = cam ? cam->screenToWorldPoint({data.position.x, data.position.y, 0}) : Vec3{};
    // The object's own z is kept, so dragging moves it in x and y and leaves its depth alone.
    p.z = transform().position().z;
    return p;
}

void DragObject::OnPointerDown(PointerEventData& data) {
    if (!isDragable) return;
    // An object at x 5 pressed at x 4 gives an offset of 1; a drag to x 7 then puts it at 8.
    deltaVt = transform().position() - PointerWorld(data);
}

void DragObject::OnDrag(PointerEventData& data) {
    if (!isDragable) return;
    transform().setPosition(PointerWorld(data) + deltaVt);
}

}  // namespace JRB::ActionLib
