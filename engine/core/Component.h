#pragma once
// Behaviour attached to a game object. Hooks, in the order the engine calls them:
//   onCreate      once, when the object is first active in the hierarchy (at once when added to an
//                 active object outside a scene or template build; after the build otherwise).
//                 A component on an object that never becomes active is never created.
//   onEnable      each time the component becomes active and enabled (after onCreate the first time)
//   onStart       once, in the first frame step after the first onEnable, before its first onUpdate;
//                 deferred while the component is disabled or its object inactive
//   onUpdate      every frame while active and enabled (hierarchy order, pre-order)
//   onLateUpdate  every frame after routines and tweens
//   onDisable     when it stops being active and enabled (deactivation, disable, destruction)
//   onDestroy     once, when destroyed, if it was ever created
//   onApplicationPause(bool), onApplicationQuit  broadcast to every created component
// Components added while a frame runs get onStart in the next frame step.
//
// Whatever a component makes that calls back into it is bound to it, so nothing reaches it after
// it is destroyed: routines (startRoutine), tweens and sequences (sequence(), own()), and listeners
// (Multicast::addListener(this, fn), EventTrigger::addListener(type, this, fn)).
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
struct RoutineHandle;
class Routine;
namespace tween {
class TweenRef;
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    RectTransform* rectTransform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enableCalled_; }
    bool destroyRequested() const { return destroyRequested_; }

    // Routines hosted by this component; they end silently when the object is deactivated or
    // destroyed. Starting on an inactive host is refused with a warning (empty handle).
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // A new sequence owned by this component: dropped, callbacks and all, once it is destroyed.
    // This and own() are defined by the tween layer (engine/tween/ComponentTweens.cpp).
    tween::TweenRef sequence();
    // Binds a tween (or sequence) made by a free factory to this component and hands it back:
    //   own(tween::scaleTo(&t, 1.2f, 0.3f))->onComplete([this] { ... });
    tween::TweenRef own(tween::TweenRef t);

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    int routineCount_ = 0;
    friend class RoutineScheduler;
};

}  // namespace engine
