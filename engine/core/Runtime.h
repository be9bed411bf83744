#pragma once
// The engine runtime: owns time, input, scenes, templates, routines and the services that
// subsystems (tweens, UI, audio, drawing) plug in. One runtime is current at a time; the static
// facades (Time, Input, Log-free helpers) read it. A test makes a fresh one per case.
//
// One frame (step):
//   1. input: queued backend events become this frame's state; worker answers queued for the main
//      thread run (AsyncWork); Input hooks run (event system, HTTP)
//   2. onStart for newly enabled components, then onUpdate in hierarchy order
//   3. routines resume
//   4. Tweens hooks (tween library), scaled or unscaled time per tween
//   5. onLateUpdate, Draw hooks, end-of-frame routines, EndOfFrame hooks, deferred destroys,
//      the deferred scene load
//   6. whether the step was calm (only ambient animation ran; Calm.h)
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AsyncCounter.h"
#include "engine/core/CallbackQueue.h"
#include "engine/core/Calm.h"
#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace engine {

class Camera;
class WorkerPool;

struct RuntimeOptions {
    AppDescription app;        // filled in by the application
    std::string dataDir;       // empty: $XDG_DATA_HOME/<app.dataFolderName> (or ~/.local/share/...)
    std::string resourcesDir;  // non-empty: the only resource root (app.resourceRoots otherwise)
    std::string assetsDir;     // non-empty: the only asset root (app.assetRoots otherwise)
    std::string contentDir;    // non-empty: the content folder (app.contentRoots otherwise)
    bool headless = true;      // manual clock: frames also wait for worker answers (AsyncWork)
    int screenWidth = 1920, screenHeight = 1080;
};

enum class FramePhase { Input, Tweens, Draw, EndOfFrame };

// Base of runtime services: created on first use, destroyed with the runtime in reverse order.
class Service {
public:
    virtual ~Service() = default;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    void step(double realDelta);
    // Runs frames of exactly dt until `seconds` of real time have passed.
    void advance(double seconds, double dt = 1.0 / 60.0);
    void advanceFrames(int frames, double dt = 1.0 / 60.0);

    const RuntimeOptions& options() const { return options_; }
    Time::State& timeState() { return time_; }
    Input::State& inputState() { return input_; }
    SceneManager& scenes() { return *scenes_; }
    Templates& templates() { return *templates_; }
    RoutineScheduler& routines() { return routines_; }
    // Whether the last step ran only ambient animation (see Calm.h).
    Calm& calm() { return calm_; }
    std::vector<Camera*>& cameras() { return cameras_; }

    int addHook(FramePhase phase, std::function<void()> fn);
    void removeHook(int id);

    template <class T>
    T& service() {
        for (auto& [type, s] : services_)
            if (type == std::type_index(typeid(T))) return static_cast<T&>(*s);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        services_.emplace_back(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* findService() {
        for (auto& [type, s] : services_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
        return nullptr;
    }

    void raiseApplicationPause(bool paused);
    void raiseApplicationQuit();
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // Open answers of worker-thread stand-ins, their pool and the queue their answers come back on
    // (drained at the start of the input phase); see AsyncWork.
    const std::shared_ptr<AsyncCounter>& asyncCounter() const { return asyncCounter_; }
    const std::shared_ptr<CallbackQueue>& mainQueue() const { return mainQueue_; }
    WorkerPool& workers();

    // Backend-provided URL opener; headless has none.
    using UrlOpener = std::function<bool(const std::string&)>;
    const UrlOpener& urlOpener() const { return urlOpener_; }
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    int forcedReachability() const { return forcedReachability_; }  // -1: detect
    void setForcedReachability(int value) { forcedReachability_ = value; }
    bool neverSleep() const { return neverSleep_; }
    void setNeverSleep(bool on) { neverSleep_ = on; }
    // Window mode: a window backend starts it from its options and applies every change to it.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on) { fullScreen_ = on; }
    // The command line chose the mode for this run, so saved settings keep off it.
    bool fullScreenFixed() const { return fullScreenFixed_; }
    void setFullScreenFixed(bool on) { fullScreenFixed_ = on; }
    bool hasWindow() const { return hasWindow_; }
    void setHasWindow(bool on) { hasWindow_ = on; }
    // Screen points kept free along the bottom and top edges (see Screen::setReservedEdges).
    float reservedBottom() const { return reservedBottom_; }
    float reservedTop() const { return reservedTop_; }
    void setReservedEdges(float bottom, float top) {
        reservedBottom_ = bottom;
        reservedTop_ = top;
    }
    // The persistent data folder (options, else the application's folder under $XDG_DATA_HOME),
    // resolved and created on first use; a folder that cannot be created is reported once.
    const std::string& persistentDataPath();

private:
    friend class GameObject;
    friend class Component;
    // Lifecycle bookkeeping used by GameObject.
    void queueStart(Component* c) { startQueue_.push_back(Ref<Component>(c)); }
    void queueDestroy(GameObject* g) { destroyQueue_.push_back(Ref<GameObject>(g)); }
    void queueDestroy(Component* c) { destroyComponents_.push_back(Ref<Component>(c)); }
    void bury(std::unique_ptr<GameObject> g) { graveyard_.push_back(std::move(g)); }
    void bury(std::unique_ptr<Component> c) { graveComponents_.push_back(std::move(c)); }

    bool inputThisFrame() const;
    void runStarts();
    void runUpdates(GameObject* g, bool late);
    void runHooks(FramePhase phase);
    void processDestroys();
    void broadcast(GameObject* g, const std::function<void(Component*)>& fn);

    RuntimeOptions options_;
    Runtime* previous_ = nullptr;
    std::thread::id previousMainThread_;
    Time::State time_;
    Input::State input_;
    Calm calm_;
    uint64_t calmLoads_ = 0;  // scene loads the calm has seen
    RoutineScheduler routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Templates> templates_;
    std::vector<Camera*> cameras_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    // Boxed, so a hook added while hooks run never moves the one that is running; removals during
    // a run are swept after it.
    std::vector<std::unique_ptr<Hook>> hooks_;
    int hooksRunning_ = 0;
    int nextHook_ = 1;
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
    std::vector<Ref<Component>> startQueue_, startWork_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> graveComponents_;
    bool quit_ = false;
    UrlOpener urlOpener_;
    int forcedReachability_ = -1;
    bool neverSleep_ = false;
    bool fullScreen_ = false, fullScreenFixed_ = false, hasWindow_ = false;
    float reservedBottom_ = 0, reservedTop_ = 0;
    std::string dataPath_;  // resolved on first use
    std::shared_ptr<AsyncCounter> asyncCounter_ = std::make_shared<AsyncCounter>();
    std::shared_ptr<CallbackQueue> mainQueue_ = std::make_shared<CallbackQueue>();
    std::unique_ptr<WorkerPool> workers_;
};

}  // namespace engine
