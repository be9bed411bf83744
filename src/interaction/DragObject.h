#pragma once
// Lets an object be dragged under the pointer through an event trigger, keeping the point where it
// was grabbed (no jump to the finger). Nothing happens at release: dropping is up to the user.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"

namespace JRB::ActionLib {

class DragObject : public engine::Component {
public:
    engine::Ref<engine::EventTrigger> eventTrigger;  // authored: receives the pointer events
    bool isInit = false;
    bool isDragable = true;
    engine::Vec3 deltaVt;

    engine::EventTrigger* EventTrigger() const { return eventTrigger.get(); }
    bool IsDragable() const { return isDragable; }
    void SetIsDragable(bool v) { isDragable = v; }

    void Init();
    void RemoveAllListener();
    void OnPointerDown(engine::PointerEventData& data);
    void OnDrag(engine::PointerEventData& data);

    void onDestroy() override { RemoveAllListener(); }

private:
    engine::Vec3 PointerWorld(const engine::PointerEventData& data) const;
    int _downId = 0, _dragId = 0;
};

}  // namespace JRB::ActionLib
