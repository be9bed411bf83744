/*
 * Routes placement and routine calls to the owner object and the current Runtime, and turns
 * changes of the enabled flag into onEnable and onDisable calls that strictly alternate.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
RectTransform* Component::rectTransform() const { return owner_->rectTransform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored, so a component not yet created gets its onEnable later, from
    // GameObject::refreshActive.
    if (!owner_ || !owner_->activeInHierarchy() || !created_ || destroyRequested_) return;
    if (on && !enableCalled_) {
        // Set before the hook, so that setEnabled(false) inside onEnable is seen as a change and
        // runs onDisable.
        enableCalled_ = true;
        onEnable();
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            Runtime::current().queueStart(this);
        }
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    return Runtime::current().routines().start(this, std::move(routine));
}
void Component::stopRoutine(RoutineHandle handle) { Runtime::current().routines().stop(handle); }
void Component::stopAllRoutines() { Runtime::current().routines().stopAll(this); }

}  // namespace engine
