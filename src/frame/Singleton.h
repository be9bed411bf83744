#pragma once
// The scene-singleton pattern of the managers: Instance() returns the registered component, or
// (none registered, or it was destroyed with its scene) the first one found in the loaded
// scenes, inactive objects included so an authored-inactive manager is still found. A second
// instance that registers destroys its own object.
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

template <class T>
struct Singleton {
    static inline engine::Ref<T> registered;

    static T* Instance() {
        if (T* t = registered.get(); t && !t->destroyRequested()) return t;
        T* found = engine::findObjectOfType<T>(true);
        if (found && found->destroyRequested()) found = nullptr;
        registered = found;
        return found;
    }
    // Call from the creation hook; false when another instance is live and this one is going away.
    static bool Register(T* self) {
        T* current = registered.get();
        if (current && current != self && !current->destroyRequested()) {
            engine::GameObject::destroy(self->gameObject());
            return false;
        }
        registered = self;
        return true;
    }
    static void Forget(T* self) {
        if (registered.get() == self) registered.reset();
    }
};

}  // namespace Game
