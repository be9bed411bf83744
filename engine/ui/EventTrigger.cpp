/*
 * Stores callbacks in entries keyed by event type and runs those matching a delivered event.
 * Listeners go to the first entry of a type, created on demand, while invoke runs all entries of
 * that type.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::addEntry(EventTriggerType type) {
    entries_.push_back(std::make_unique<Entry>());
    entries_.back()->eventID = type;
    return *entries_.back();
}

EventTrigger::Entry* EventTrigger::findEntry(EventTriggerType type) const {
    for (auto& e : entries_)
        if (e->eventID == type) return e.get();
    return nullptr;
}

EventTrigger::Entry& EventTrigger::entry(EventTriggerType type) {
    if (Entry* e = findEntry(type)) return *e;
    return addEntry(type);
}

int EventTrigger::addListener(EventTriggerType type, const Object* owner, std::function<void(PointerEventData&)> fn) {
    return entry(type).callback.addListener(owner, std::move(fn));
}

void EventTrigger::removeListener(EventTriggerType type, int id) {
    // An unknown type is ignored. Emptying an entry does not remove it, so the trigger goes on
    // taking that event.
    if (Entry* e = findEntry(type)) e->callback.removeListener(id);
}

// Removes duplicates too; afterwards handles(type) is false and such events pass to an ancestor.
void EventTrigger::removeEntries(EventTriggerType type) {
    std::erase_if(entries_, [type](const std::unique_ptr<Entry>& e) { return e->eventID == type; });
}

void EventTrigger::invoke(EventTriggerType type, PointerEventData& data) {
    // By index: a callback may add entries (the vector may grow; unique_ptr keeps entries put).
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->eventID == type) entries_[i]->callback.invoke(data);
}

}  // namespace engine
