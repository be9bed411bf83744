#pragma once
// The scene-singleton pattern of the managers: Instance() returns the registered component, or
// (none registered, or it was destroyed with its scene) the first one found in the loaded
// scenes, inactive objects included so an authored-inactive manager is still found. A second
// instance that registers destroys its own object. A search that found nothing is not repeated
// until a component has been added somewhere, so asking every frame while there is none is cheap.
//
// A manager derives from SceneSingleton, which gives it Instance() and the creation and
// destruction hooks; what the one registered instance does on creation goes in OnRegistered:
//
//   class Game1Manager : public Game::SceneSingleton<Game1Manager> { ... };
//   Game1Manager::Instance()->StartGame();
//
// A component that needs a hook of its own around the registration calls Singleton<T> directly.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

template <class T>
struct Singleton {
    static inline engine::Ref<T> registered;

    static T* Instance() {
        if (T* t = registered.get(); t && !t->destroyRequested()) return t;
        uint64_t attached = engine::GameObject::componentsAttached();
        if (_missedAt == attached) return nullptr;
        T* found = engine::findObjectOfType<T>(true);
        if (found && found->destroyRequested()) found = nullptr;
        registered = found;
        _missedAt = found ? kNoMiss : attached;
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

private:
    static constexpr uint64_t kNoMiss = UINT64_MAX;
    static inline uint64_t _missedAt = kNoMiss;
};

template <class T, class Base = engine::Component>
class SceneSingleton : public Base {
public:
    static T* Instance() { return Singleton<T>::Instance(); }

    void onCreate() override {
        if (Singleton<T>::Register(static_cast<T*>(this))) OnRegistered();
    }
    void onDestroy() override { Singleton<T>::Forget(static_cast<T*>(this)); }

protected:
    // The creation hook of the instance that stays (a second one has destroyed its own object).
    virtual void OnRegistered() {}
};

}  // namespace Game
