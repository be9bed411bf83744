/*
 * Keeps the three listener ids together so that the owner need not track them. Add overwrites the
 * ids, so an earlier set has to be removed first or it can no longer be removed from here. Remove
 * needs the trigger that was given to Add, since the ids are all that is stored.
 */
#pragma once
// The pointer-down, drag and pointer-up listeners a scroll list and its slots put on an event
// trigger, added and removed as one.
#include "engine/ui/EventTrigger.h"
#include "src/toolkit/Master.h"

namespace JRB::ActionLib {

struct PressDragUpListeners {
    using Fn = JRB::Common::Master::TriggerCallback;
    int down = 0, drag = 0, up = 0;

    void Add(engine::EventTrigger* trigger, const engine::Object* owner, Fn onDown, Fn onDrag, Fn onUp) {
        using engine::EventTriggerType;
        using JRB::Common::Master;
        down = Master::AddEventTriggerListener(trigger, EventTriggerType::PointerDown, std::move(onDown), owner);
        drag = Master::AddEventTriggerListener(trigger, EventTriggerType::Drag, std::move(onDrag), owner);
        up = Master::AddEventTriggerListener(trigger, EventTriggerType::PointerUp, std::move(onUp), owner);
    }
    void Remove(engine::EventTrigger* trigger) {
        using engine::EventTriggerType;
        using JRB::Common::Master;
        // A null trigger leaves the ids as they are.
        if (!trigger) return;
        if (down) Master::RemoveEventTriggerListener(trigger, EventTriggerType::PointerDown, down);
        if (drag) Master::RemoveEventTriggerListener(trigger, EventTriggerType::Drag, drag);
        if (up) Master::RemoveEventTriggerListener(trigger, EventTriggerType::PointerUp, up);
        // Zero marks a listener as absent, so a repeated Remove does nothing.
        down = drag = up = 0;
    }
};

}  // namespace JRB::ActionLib
