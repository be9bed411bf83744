#pragma once
// Entries of callbacks keyed by event type, addable at run time. A trigger handles only the types
// it has an entry for (an entry with no listeners left still counts): an event of another type
// goes on up to the next handler among the ancestors, so a trigger for clicks on a child does not
// swallow the drags its parent handles.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        Multicast<PointerEventData&> callback;
    };

    // Entries in order; several may share a type (all run, in order).
    const std::vector<std::unique_ptr<Entry>>& triggers() const { return entries_; }
    Entry& addEntry(EventTriggerType type);
    // The first entry of this type, created (appended) when there is none.
    Entry& entry(EventTriggerType type);
    Entry* findEntry(EventTriggerType type) const;
    // Adds to the first entry of the type (creating it); the id removes it again. A listener with
    // an owner is skipped and dropped once the owner is destroyed (see Multicast).
    int addListener(EventTriggerType type, const Object* owner, std::function<void(PointerEventData&)> fn);
    int addListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
        return addListener(type, nullptr, std::move(fn));
    }
    // Removes from the first entry of that type; the entry stays.
    void removeListener(EventTriggerType type, int id);
    void removeEntries(EventTriggerType type);
    bool handles(EventTriggerType type) const { return findEntry(type) != nullptr; }

    void invoke(EventTriggerType type, PointerEventData& data);

    void onPointerEnter(PointerEventData& d) override { invoke(EventTriggerType::PointerEnter, d); }
    void onPointerExit(PointerEventData& d) override { invoke(EventTriggerType::PointerExit, d); }
    void onPointerDown(PointerEventData& d) override { invoke(EventTriggerType::PointerDown, d); }
    void onPointerUp(PointerEventData& d) override { invoke(EventTriggerType::PointerUp, d); }
    void onPointerClick(PointerEventData& d) override { invoke(EventTriggerType::PointerClick, d); }
    void onInitializePotentialDrag(PointerEventData& d) override {
        invoke(EventTriggerType::InitializePotentialDrag, d);
    }
    void onBeginDrag(PointerEventData& d) override { invoke(EventTriggerType::BeginDrag, d); }
    void onDrag(PointerEventData& d) override { invoke(EventTriggerType::Drag, d); }
    void onEndDrag(PointerEventData& d) override { invoke(EventTriggerType::EndDrag, d); }
    void onDrop(PointerEventData& d) override { invoke(EventTriggerType::Drop, d); }

private:
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
